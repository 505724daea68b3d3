#!/usr/bin/env python3
# Draws the valley railway of episode 5 stage 7 from one winding line: the thirteen track pieces and their
# gaps (content/common/track.svg), their pictures on the pointer (content/items/tpNN.svg) and the scene
# (content/ep5/stage07_track.svg, from the template beside this file). Each piece is the stretch of a
# smooth curve between two of the points below, so that no two share an outline.
#
#   python3 tools/track/make_track.py
import math
import os

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
P=[(362,402),(440,376),(505,362),(590,374),(650,424),(735,462),(860,474),(938,446),(990,392),(1050,344),(1130,326),(1180,364),(1226,420),(1290,436)]
W=26
def f(v): return ('%.1f'%v).rstrip('0').rstrip('.')
def cr(p0,p1,p2,p3,t):
    t2=t*t; t3=t2*t
    return tuple(0.5*((2*p1[i])+(-p0[i]+p2[i])*t+(2*p0[i]-5*p1[i]+4*p2[i]-p3[i])*t2+(-p0[i]+3*p1[i]-3*p2[i]+p3[i])*t3) for i in range(2))
def crd(p0,p1,p2,p3,t):
    t2=t*t
    return tuple(0.5*((-p0[i]+p2[i])+2*(2*p0[i]-5*p1[i]+4*p2[i]-p3[i])*t+3*(-p0[i]+3*p1[i]-3*p2[i]+p3[i])*t2) for i in range(2))
ext=[(2*P[0][0]-P[1][0],2*P[0][1]-P[1][1])]+P+[(2*P[-1][0]-P[-2][0],2*P[-1][1]-P[-2][1])]
def seg(k):
    (x0,y0),(x1,y1)=P[k],P[k+1]
    return math.hypot(x1-x0,y1-y0), math.degrees(math.atan2(y1-y0,x1-x0))
def local(k,pt):
    L,a=seg(k); ca=math.cos(math.radians(-a)); sa=math.sin(math.radians(-a))
    dx=pt[0]-P[k][0]; dy=pt[1]-P[k][1]
    return (dx*ca-dy*sa, dx*sa+dy*ca)
def side(k,d,t0=0.0,t1=1.0,steps=12):
    p0,p1,p2,p3=ext[k],ext[k+1],ext[k+2],ext[k+3]
    pts=[]
    for i in range(steps+1):
        t=t0+(t1-t0)*i/steps
        x,y=cr(p0,p1,p2,p3,t); dx,dy=crd(p0,p1,p2,p3,t); n=math.hypot(dx,dy)
        pts.append(local(k,(x-dy/n*d, y+dx/n*d)))
    return pts
def pathd(pts): return 'M'+' '.join(f(x)+' '+f(y) for x,y in pts)
def band(k,d,t0=0,t1=1):
    top=side(k,-d,t0,t1); bot=side(k,d,t0,t1)
    return pathd(top)+' L'+' '.join(f(x)+' '+f(y) for x,y in reversed(bot))+'z'
def mid(k):
    pts=side(k,0); xs=[p[0] for p in pts]; ys=[p[1] for p in pts]
    return (min(xs)+max(xs))/2,(min(ys)+max(ys))/2
out=['<?xml-stylesheet href="../style.css"?>','<svg xmlns="http://www.w3.org/2000/svg" xmlns:t="urn:chinup:timeline" viewBox="0 0 1280 720">',
'  <!-- The thirteen pieces of the jungle railway: wooden track pieces cut from one winding line, each its',
'       own length and bend, so that no two share an outline. Each lies from its origin along its own x',
'       axis; `plankNN` is the piece, `gapNN` the hole it leaves, `outlineNN` its shape. -->','  <defs>']
for k in range(13):
    nn='%02d'%(k+1); L,a=seg(k)
    sl=[]; m=max(3,int(L//24))
    p0,p1,p2,p3=ext[k],ext[k+1],ext[k+2],ext[k+3]
    for i in range(m):
        t=(i+0.5)/m; x,y=cr(p0,p1,p2,p3,t); dx,dy=crd(p0,p1,p2,p3,t); n=math.hypot(dx,dy)
        a1=local(k,(x+dy/n*(W-5),y-dx/n*(W-5))); a2=local(k,(x-dy/n*(W-5),y+dx/n*(W-5)))
        sl.append('M'+f(a1[0])+' '+f(a1[1])+'L'+f(a2[0])+' '+f(a2[1]))
    out.append(f'    <path id="outline{nn}" d="{band(k,W)}"/>')
    out.append(f'    <g id="plank{nn}">')
    out.append(f'      <use href="#outline{nn}" class="ink" fill="#e8b86a"/>')
    out.append(f'      <path d="{"".join(sl)}" stroke="#c8904a" stroke-width="4"/>')
    out.append(f'      <path d="{pathd(side(k,-10))}{pathd(side(k,10))}" fill="none" stroke="#8a5a2a" stroke-width="5" stroke-linecap="round"/>')
    out.append(f'      <path d="{pathd(side(k,-W+6))}" fill="none" stroke="#fff6d8" stroke-width="3" opacity=".7"/>')
    out.append(f'    </g>')
    # Neighbouring gaps are shaded a little differently, so that each reads as a hole of its own.
    shade, depth = ('#5a3a22', '.6') if k % 2 else ('#6a4a2a', '.45')
    out.append(f'    <g id="gap{nn}"><use href="#outline{nn}" fill="{shade}" opacity="{depth}"/><use href="#outline{nn}" fill="none" stroke="#fff" stroke-width="5" stroke-dasharray="14 6" stroke-linejoin="round"/></g>')
out+=['  </defs>','</svg>']
open(os.path.join(root, 'content/common/track.svg'),'w').write('\n'.join(out)+'\n')
# centre line path in stage coords
# The train waits inside the tunnel, a little way back from where the first piece starts at its mouth.
pts=[(300,420)]
for k in range(13):
    p0,p1,p2,p3=ext[k],ext[k+1],ext[k+2],ext[k+3]
    for i in range(0 if k==0 else 1,9): pts.append(cr(p0,p1,p2,p3,i/8))
train_path = pathd(pts) + ' 1420 456'
# scene parts
spots=[(360,575),(495,585),(630,572),(765,588),(900,575),(1035,585),(1170,572),(420,668),(560,676),(700,664),(840,676),(980,664),(1120,676)]
order=[7,12,3,10,1,6,13,9,4,11,2,8,5]
classes=['trainp01done_1165','trainp02done_1167','trainp03done_1140','trainp04done_1142','trainp05done_1169','trainp06done_1137','trainp07done_1171','trainp08done_1173','trainp09done_1175','trainp10done_1177','trainp11done_1182','trainp12done_1179','trainp13done_1184']
loose=[]
for i,(x,y) in enumerate(spots):
    n=order[i]; k=n-1; L,a=seg(k); nn='%02d'%n; cx,cy=mid(k)
    loose.append(f'''  <g t:name="object_tp{nn}" t:class="tppickup01_1145" t:frames="2" transform="translate({x} {y})">
    <g t:on="1" t:name="button">
      <g transform="rotate({f(a)}) translate({f(-cx)} {f(-cy)})">
        <use href="../common/track.svg#outline{nn}" class="shade" transform="translate(4 8)"/>
        <use href="../common/track.svg#plank{nn}"/>
        <path t:hit="" d="{band(k,40,0.04,0.96)}"/>
      </g>
    </g>
  </g>''')
gaps=[]
for k in range(13):
    nn='%02d'%(k+1); L,a=seg(k)
    gaps.append(f'''  <g t:name="trainpiece{nn}" t:class="{classes[k]}" t:frames="2" transform="translate({f(P[k][0])} {f(P[k][1])}) rotate({f(a)})">
    <g t:on="1"><use href="../common/track.svg#gap{nn}"/><path t:hit="" d="{band(k,40,0.08,0.92)}"/></g>
    <g t:on="2" t:through=""><use href="../common/track.svg#plank{nn}" t:once="9" t:keys="1 y -14; 9 y 0 bounce"/><use href="../common/effects.svg#burst" x="{f(L/2)}"/></g>
  </g>''')
template = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'stage07_track.template.svg')).read()
scene = template.replace('%%PATH%%', train_path).replace('%%GAPS%%', '\n'.join(gaps)).replace('%%LOOSE%%', '\n'.join(loose))
open(os.path.join(root, 'content/ep5/stage07_track.svg'), 'w').write(scene)
for k in range(13):
    L,a=seg(k); nn='%02d'%(k+1); cx,cy=mid(k)
    open(os.path.join(root, f'content/items/tp{nn}.svg'),'w').write(f'''<?xml-stylesheet href="../style.css"?>
<svg xmlns="http://www.w3.org/2000/svg" xmlns:t="urn:chinup:timeline" viewBox="-70 -70 140 140" t:on="object_tp{nn}">
  <!-- A piece of the jungle railway, carried the way it lies. -->
  <g id="art" transform="rotate({f(a)}) translate({f(-cx)} {f(-cy)})"><use href="../common/track.svg#plank{nn}"/></g>
</svg>
''')

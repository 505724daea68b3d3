# The bananas of episode 5's last stage: where each lies, and the clip that counts it. The square's
# scene is put together by make_square.py from the template and the body beside this file.
import os
here = os.path.dirname(os.path.abspath(__file__))
def banana(cls, x, y, rot=0, s=1):
    return f'<g t:class="{cls}" t:frames="2" transform="translate({x} {y}) rotate({rot}) scale({s})"><use href="#banana" t:on="1"/><use t:on="2" href="../common/effects.svg#burst" t:with="tint=#ffd24a"/><rect t:name="playnowbutton" t:on="1" t:hit="" x="-24" y="-22" width="48" height="44"/></g>'
D2='bananapickupall_1623'; D3='bananapickupall2_1643'
def many(cls, pts): return '\n'.join('      '+banana(cls,x,y,r) for x,y,r in pts)
# plain view: 40 bananas around the square, avoiding the interactive things
plain=[(262,292,-35),(300,262,-30),(420,262,35),(382,236,30),(486,292,-40),(520,262,-40),(600,262,40),(634,292,40),
(836,322,-35),(870,300,-30),(1030,300,30),(1064,322,35),(900,250,0),(1000,250,0),(60,420,10),(180,430,-15),
(1100,420,10),(1150,440,-20),(1200,430,15),(1262,450,-10),(700,410,20),(1080,360,-10),
(240,460,25),(470,470,-20),(628,520,15),(790,470,-10),(1070,470,20),(452,560,-15),(654,470,10),(820,560,-20),
(170,608,-15),(1140,656,10),(1250,610,-15),(1250,680,5),(1200,700,-10),(560,420,15),(1170,380,10),(40,600,-20),(520,560,20),(1020,640,-10),(700,130,10),(1130,230,-10),(1220,230,15)]

#!/usr/bin/env python3
# Puts together content/ep5/stage16_bananahunt.svg: the template, the puzzle clips of the body, and
# the bananas of bananas.py in plain view and in each hiding place.
#
#   python3 tools/hunt/make_square.py
import os
here = os.path.dirname(os.path.abspath(__file__))
exec(open(os.path.join(here, 'bananas.py')).read())
import re
fill={'BARN':(D3,[(-40,-120,-20),(-20,-24,10),(20,-26,-15),(-50,-70,20),(50,-80,-10),(0,-90,25)]),
'SHUTTERS':(D2,[(24,10,-20),(24,-20,15)]),
'ROOM':(D3,[(-26,-30,15),(24,-24,-20),(-20,-124,10),(26,-130,-15)]),
'WINDOW':(D2,[(-14,20,10),(16,-20,-15)]),
'STATUE':(D2,[(-50,-10,10),(-16,-16,-20),(18,-8,15),(52,-14,-10),(-34,-40,20),(0,-44,-15),(34,-42,10),(-16,-70,-20),(20,-72,15),(0,-100,5)]),
'CHAPEL':(D3,[(-30,-24,10),(30,-26,-15),(-36,-80,20),(36,-84,-10),(0,-120,15),(0,-70,-20)]),
'NICHE':(D3,[(-30,-30,15),(30,-30,-15),(0,-34,10)]),
'WALL':(D2,[(-34,-24,15),(34,-24,-15),(-30,24,10),(30,26,-20)]),
'POT':(D2,[(-30,-24,10),(-56,-8,-20),(56,-24,15)]),
}
body=open(os.path.join(here, 'stage16_bananahunt.body.svg')).read()
for k,(cls,pts) in fill.items(): body=body.replace('%%'+k+'%%',many(cls,pts))
t=open(os.path.join(here, 'stage16_bananahunt.template.svg')).read()
t=t.replace('%%PLAIN%%',many(D2, plain)).replace('%%BODY%%',body)
open(os.path.join(here, '..', '..', 'content/ep5/stage16_bananahunt.svg'), 'w').write(t)
print(len(re.findall('bananapickupall_1623|bananapickupall2_1643',t)))

#!/usr/bin/env python3
"""Draws the pictures of game 21 (zombie race): run it here to rewrite the SVGs."""
import math
import os

OUT = os.path.dirname(os.path.abspath(__file__))
O='#1E1B2E'
def st(w=4): return f'stroke="{O}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'
def limb(pts, col, w=16):
    d='M'+' L'.join(f'{x:.1f} {y:.1f}' for x,y in pts)
    return (f'<path d="{d}" fill="none" stroke="{O}" stroke-width="{w+8}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{col}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')
def pol(x,y,ang,l):
    a=math.radians(ang); return (x+l*math.sin(a), y+l*math.cos(a))
def save(name, w, h, body):
    open(os.path.join(OUT,name+'.svg'),'w').write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')

SIDES={1:('#E63946','#B5202E','#FF8A8F'),2:('#2F80ED','#1B5BB8','#8CC2FF')}
SKIN='#8FBF6A'; SKIN_D='#6E9E4E'; PANTS='#4A4258'; PANTS_D='#3A3347'
def zombie(side, legA, bob, armA, lean, jaw):
    shirt, shade, light = SIDES[side]
    hx, hy = 80, 190  # feet origin
    hipx, hipy = 78, 128+bob
    s=[]
    # back leg, back arm
    k=pol(hipx,hipy,-legA,30); f=pol(k[0],k[1],-legA*0.4,30)
    s.append(limb([(hipx,hipy),k,f],PANTS_D,15))
    s.append(f'<ellipse cx="{f[0]+8:.1f}" cy="{f[1]+4:.1f}" rx="13" ry="6" fill="{PANTS_D}" {st(3)}/>')
    sh=(90+lean*0.6,86+bob)
    e=pol(sh[0],sh[1],90+armA+8,30); hnd=pol(e[0],e[1],90+armA+8,26)
    s.append(limb([sh,e,hnd],SKIN_D,13))
    # torso
    s.append(f'<g transform="rotate({lean:.1f} {hipx} {hipy})">'
             f'<rect x="58" y="{74+bob}" width="44" height="60" rx="14" fill="{shirt}" {st()}/>'
             f'<path d="M60 {118+bob} L68 {126+bob} L74 {116+bob} L82 {128+bob} L90 {117+bob} L98 {127+bob} L100 {112+bob} L100 {120+bob} Q100 {132+bob} 88 {132+bob} L72 {132+bob} Q60 {132+bob} 60 {120+bob} Z" fill="{shade}"/>'
             f'<ellipse cx="70" cy="{88+bob}" rx="5" ry="9" transform="rotate(20 70 {88+bob})" fill="#FFFFFF" opacity="0.35"/>'
             f'<path d="M76 {96+bob} L84 {104+bob} M84 {96+bob} L76 {104+bob}" stroke="{O}" stroke-width="3" stroke-linecap="round"/>'
             f'</g>')
    # front leg
    k=pol(hipx+4,hipy,legA,30); f=pol(k[0],k[1],legA*0.4,30)
    s.append(limb([(hipx+4,hipy),k,f],PANTS,15))
    s.append(f'<ellipse cx="{f[0]+8:.1f}" cy="{f[1]+4:.1f}" rx="13" ry="6" fill="{PANTS}" {st(3)}/>')
    # head
    cx, cy = 92+lean*1.1, 50+bob+abs(lean)*0.2
    s.append(f'<g transform="rotate({lean*0.7:.1f} {cx} {cy+20})">'
             f'<circle cx="{cx}" cy="{cy}" r="26" fill="{SKIN}" {st()}/>'
             f'<path d="M{cx-24} {cy+8} Q{cx} {cy+30} {cx+24} {cy+8} Q{cx} {cy+20} {cx-24} {cy+8} Z" fill="{SKIN_D}"/>'
             f'<path d="M{cx-22} {cy-12} Q{cx-14} {cy-30} {cx+4} {cy-26} L{cx-2} {cy-18} L{cx+10} {cy-22}" fill="none" stroke="{O}" stroke-width="3" stroke-linecap="round"/>'
             f'<circle cx="{cx+10}" cy="{cy-4}" r="8" fill="#FFF6C8" {st(3)}/><circle cx="{cx+12}" cy="{cy-3}" r="3" fill="#C0392B"/>'
             f'<circle cx="{cx-6}" cy="{cy-2}" r="5" fill="#FFF6C8" {st(3)}/><circle cx="{cx-5}" cy="{cy-2}" r="2" fill="#C0392B"/>'
             f'<path d="M{cx-4} {cy+10+jaw*0.3} Q{cx+8} {cy+16+jaw} {cx+20} {cy+8}" fill="{"#5A1E2A" if jaw>2 else "none"}" {st(3)}/>'
             f'<path d="M{cx+2} {cy+10} L{cx+4} {cy+15} M{cx+10} {cy+11} L{cx+12} {cy+16}" stroke="{O}" stroke-width="2"/>'
             f'<ellipse cx="{cx-12}" cy="{cy-16}" rx="6" ry="4" transform="rotate(-25 {cx-12} {cy-16})" fill="#FFFFFF" opacity="0.35"/>'
             f'</g>')
    # front arm, outstretched
    sh=(84+lean*0.6,84+bob)
    e=pol(sh[0],sh[1],90+armA,32); hnd=pol(e[0],e[1],90+armA,28)
    s.append(limb([sh,e],shirt,14)+limb([e,hnd],SKIN,12))
    s.append(f'<circle cx="{hnd[0]:.1f}" cy="{hnd[1]:.1f}" r="8" fill="{SKIN}" {st(3)}/>')
    return '\n'.join(s)

for side,(walk,att) in {1:('spr_zombi1','spr_zombi1attac'),2:('spr_zombi2','spr_zombi2atac')}.items():
    for i in range(10):
        p=2*math.pi*i/10
        save(f'{walk}_{i}',160,200,zombie(side,24*math.sin(p),-3*abs(math.cos(p)),-4+6*math.sin(p),6,1))
    for i in range(6):
        p=2*math.pi*i/6
        save(f'{att}_{i}',160,200,zombie(side,8,2+2*math.cos(p),-10-45*math.cos(p),22-10*math.cos(p),4+5*(1-math.cos(p))/2))

# the victim: origin at the belly (60,110), feet at 155
VS='#9B59B6'; VSD='#7D3C98'
def victim(legA, armA, bob, mouth):
    s=[]
    hipx,hipy=60,112+bob
    for sgn,col in ((-1,'#3A5F8A'),(1,'#4A73A3')):
        k=pol(hipx,hipy,sgn*legA,22); f=pol(k[0],k[1],sgn*legA*0.5,20)
        s.append(limb([(hipx,hipy),k,f],col,13))
        s.append(f'<ellipse cx="{f[0]+6:.1f}" cy="{f[1]+3:.1f}" rx="11" ry="5" fill="#FFFFFF" {st(3)}/>')
    for sgn in (-1,1):
        sh=(60+sgn*16,78+bob); e=pol(sh[0],sh[1],180+sgn*(40+armA),20); h=pol(e[0],e[1],180+sgn*(20+armA),18)
        s.append(limb([sh,e,h],'#F5C9A0',11)); s.append(f'<circle cx="{h[0]:.1f}" cy="{h[1]:.1f}" r="7" fill="#F5C9A0" {st(3)}/>')
    s.append(f'<rect x="40" y="{70+bob}" width="40" height="48" rx="13" fill="{VS}" {st()}/>'
             f'<path d="M42 {104+bob} L78 {104+bob} L78 {106+bob} Q78 {116+bob} 66 {116+bob} L54 {116+bob} Q42 {116+bob} 42 {106+bob} Z" fill="{VSD}"/>'
             f'<ellipse cx="50" cy="{82+bob}" rx="4" ry="8" transform="rotate(20 50 {82+bob})" fill="#FFFFFF" opacity="0.35"/>')
    cy=44+bob
    s.append(f'<circle cx="62" cy="{cy}" r="24" fill="#F5C9A0" {st()}/>'
             f'<path d="M40 {cy-6} Q42 {cy-28} 62 {cy-28} Q84 {cy-28}86 {cy-6} Q74 {cy-18} 62 {cy-16} Q50 {cy-18} 40 {cy-6} Z" fill="#E0A100" {st(3)}/>'
             f'<circle cx="56" cy="{cy}" r="6" fill="#FFFFFF" {st(3)}/><circle cx="74" cy="{cy}" r="6" fill="#FFFFFF" {st(3)}/>'
             f'<circle cx="57" cy="{cy+1}" r="2.4" fill="{O}"/><circle cx="75" cy="{cy+1}" r="2.4" fill="{O}"/>'
             f'<ellipse cx="66" cy="{cy+13}" rx="6" ry="{mouth}" fill="#5A1E2A" {st(3)}/>'
             f'<ellipse cx="50" cy="{cy-18}" rx="6" ry="4" transform="rotate(-25 50 {cy-18})" fill="#FFFFFF" opacity="0.35"/>')
    return '\n'.join(s)
for i in range(4):
    p=2*math.pi*i/4
    save(f'spr_victima_{i}',120,160,victim(28*math.sin(p),10*math.cos(p),-2*abs(math.cos(p)),5))
for i in range(2):
    save(f'spr_victimaquieta_{i}',120,160,victim(6 if i else -6,-8+14*i,i,7-2*i))
# lying on its back, feet to the right
dead=(f'<g transform="translate(0,28)">'
      + limb([(70,112),(96,116),(114,112)],'#3A5F8A',13) + limb([(70,116),(92,124),(112,126)],'#4A73A3',13)
      + limb([(34,104),(20,88),(8,94)],'#F5C9A0',11) + limb([(50,104),(58,84),(70,80)],'#F5C9A0',11)
      + f'<rect x="30" y="98" width="46" height="28" rx="12" fill="{VS}" {st()}/>'
      + f'<path d="M34 118 L72 118 Q72 124 64 124 L40 124 Q34 124 34 118 Z" fill="{VSD}"/>'
      + f'<circle cx="16" cy="112" r="20" fill="#F5C9A0" {st()}/>'
      + f'<path d="M8 106 L14 112 M14 106 L8 112 M18 104 L24 110 M24 104 L18 110" stroke="{O}" stroke-width="3" stroke-linecap="round"/>'
      + f'<ellipse cx="16" cy="122" rx="5" ry="3" fill="#5A1E2A" {st(2)}/>'
      + f'<ellipse cx="50" cy="130" rx="30" ry="6" fill="#C0392B" opacity="0.8"/>'
      + '</g>')
save('spr_victimamuerta',120,160,dead)
save('spr_sombraj21',120,32,'<defs><filter id="b" x="-20%" y="-50%" width="140%" height="200%"><feGaussianBlur stdDeviation="3"/></filter></defs>\n<ellipse cx="60" cy="16" rx="48" ry="10" fill="#000000" filter="url(#b)"/>')

# background: a graveyard lane at dusk
b=['<rect x="0" y="0" width="1280" height="720" fill="#5B4A8A"/>',
   '<rect x="0" y="0" width="1280" height="110" fill="#3E3470"/>',
   '<rect x="0" y="170" width="1280" height="90" fill="#7A5E9E"/>',
   '<rect x="0" y="230" width="1280" height="60" fill="#A7739C"/>',
   '<circle cx="1060" cy="110" r="58" fill="#FFF6C8"/><circle cx="1040" cy="96" r="12" fill="#EDE3B0"/><circle cx="1078" cy="130" r="8" fill="#EDE3B0"/>',
   '<path d="M0 300 Q180 240 380 280 Q560 230 760 275 Q960 235 1120 270 Q1210 250 1280 262 L1280 360 L0 360 Z" fill="#3B3357"/>']
# hill tombstones and dead trees in silhouette
for x,h in ((140,34),(230,26),(470,30),(640,36),(820,28),(980,32),(1180,26)):
    b.append(f'<path d="M{x-12} {300} L{x-12} {300-h+12} Q{x-12} {300-h} {x} {300-h} Q{x+12} {300-h} {x+12} {300-h+12} L{x+12} 300 Z" fill="#2C2645"/>')
for x in (320,900):
    b.append(f'<path d="M{x} 290 L{x} 200 M{x} 240 L{x-30} 210 M{x} 225 L{x+28} 190 M{x+14} 207 L{x+30} 212" stroke="#2C2645" stroke-width="9" stroke-linecap="round" fill="none"/>')
b.append('<rect x="0" y="330" width="1280" height="390" fill="#4E7A45"/>')
b.append('<rect x="0" y="330" width="1280" height="26" fill="#436B3B"/>')
# the lane
b.append(f'<path d="M0 362 L1280 362 L1280 530 L0 530 Z" fill="#8A6A4A" {st()}/>')
b.append('<path d="M0 368 L1280 368 L1280 384 L0 384 Z" fill="#9C7B58"/>')
b.append('<path d="M0 512 L1280 512 L1280 528 L0 528 Z" fill="#735638"/>')
for x in range(30,1280,110):
    b.append(f'<ellipse cx="{x}" cy="{450+(x*37)%50}" rx="9" ry="4" fill="#735638"/>')
    b.append(f'<ellipse cx="{x+55}" cy="{400+(x*13)%40}" rx="6" ry="3" fill="#735638"/>')
# foreground graves and grass tufts (below the lane, kept low near the button corners)
for x,h in ((330,58),(520,48),(760,60),(950,50)):
    b.append(f'<path d="M{x-26} 640 L{x-26} {640-h+24} Q{x-26} {640-h} {x} {640-h} Q{x+26} {640-h} {x+26} {640-h+24} L{x+26} 640 Z" fill="#9A98A8" {st()}/>')
    b.append(f'<path d="M{x-20} 636 L{x-20} {640-h+26} Q{x-20} {640-h+6} {x} {640-h+6}" fill="none" stroke="#B8B6C6" stroke-width="5" stroke-linecap="round"/>')
    b.append(f'<path d="M{x-10} {640-h+26} L{x+10} {640-h+26} M{x} {640-h+16} L{x} {640-h+40}" stroke="#6E6C7E" stroke-width="4" stroke-linecap="round"/>')
    b.append(f'<ellipse cx="{x}" cy="642" rx="40" ry="8" fill="#3E6336"/>')
for x in range(60,1280,90):
    y=560+(x*29)%120
    b.append(f'<path d="M{x-8} {y} L{x-4} {y-12} L{x} {y} L{x+4} {y-14} L{x+8} {y}" fill="none" stroke="#3E6336" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>')
# the cemetery gate at the start, the fence along the back of the lane
for x in range(0,1280,36):
    b.append(f'<path d="M{x} 356 L{x} 318 L{x+5} 310 L{x+10} 318 L{x+10} 356 Z" fill="#2C2645"/>')
b.append('<rect x="0" y="326" width="1280" height="6" fill="#2C2645"/>')
b.append(f'<rect x="14" y="250" width="26" height="120" fill="#6E6C7E" {st()}/><rect x="8" y="238" width="38" height="18" rx="4" fill="#9A98A8" {st()}/>')
b.append(f'<path d="M40 268 Q110 226 180 268" fill="none" stroke="{O}" stroke-width="8" stroke-linecap="round"/>')
b.append(f'<rect x="180" y="250" width="26" height="120" fill="#6E6C7E" {st()}/><rect x="174" y="238" width="38" height="18" rx="4" fill="#9A98A8" {st()}/>')
save('spr_fondoj21',1280,720,'\n'.join(b))

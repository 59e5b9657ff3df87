"""Twelve faces, each with a voice of its own."""

from synth.foley import HELD, bubble, chirp, creak, pop, tick, whoosh
from synth.master import sound
from synth.signals import at, every, mix, vibrato
from synth.voice import say


@sound("faces/face-1.mp3", 0.7, gain=-1)
def contented():
    return say("m190 h70 m300", {0: 235, 0.3: 220, 0.5: 300, 0.75: 335, 1: 300}, 1.2)


@sound("faces/face-2.mp3", 0.7)
def hearty_laugh():
    return every(0.2, [say(f"h55 a{length}", [pitch, pitch * 1.1, pitch * 0.85], 1.02, breathy=0.16, volume=[1, 1, 0.4])
                       for pitch, length in ((230, 110), (205, 110), (180, 170))])


@sound("faces/face-3.mp3", 0.7)
def surprised():
    return say("o330 u170", {0: 290, 0.35: 520, 0.6: 500, 1: 340}, 1.3, volume=[0.7, 1, 0.5])


@sound("faces/face-4.mp3", 0.7)
def cheeky():
    tongue = mix(bubble(1250, 0.05, 0.7), tick(2600) * 0.3)
    return mix(tongue * 0.6, at(0.18, say("h60 e230 i150", [290, 400, 370, 270], 1.2)))


@sound("faces/face-5.mp3", 0.7, gain=-2)
def yawn():
    return say("h60 A110 a230 o150 m120", [290, 380, 300, 210, 170], 1.12, breathy=0.35, volume=[0.5, 1, 0.8, 0.4])


@sound("faces/face-6.mp3", 0.7, gain=-1)
def raspberry():
    flaps = [38, 52, 44, 28]
    lips = mix(creak(0.55, flaps, 420), whoosh(0.55, 2200, HELD, 2) * vibrato(0.55, flaps, 0.9) * 0.25)
    return mix(lips, say("u550", [250, 290, 220]) * vibrato(0.55, flaps, 0.9) * 0.7)


@sound("faces/face-7.mp3", 0.7, gain=-1)
def giggle():
    return every(0.118, [say("h35 i45 e40", [pitch, pitch * 1.12, pitch * 0.9], 1.5, breathy=0.15)
                         for pitch in (620, 700, 660, 590, 540)])


@sound("faces/face-8.mp3", 0.7, gain=-1)
def puzzled():
    return say("h60 m520", {0: 260, 0.4: 240, 1: 470}, 1.35)


@sound("faces/face-9.mp3", 0.7)
def kiss():
    smack = mix(chirp(0.06, [1500, 2800], 0.1) * 0.6, at(0.045, pop(1000, 0.04)))
    return mix(say("m200 w70 a270", [280, 320, 440, 330], 1.3, volume=[0.6, 1, 1, 0.4]), at(0.16, smack * 0.5))


@sound("faces/face-10.mp3", 0.7)
def grumpy():
    return say("h70 @130 m190 _20 f130", [190, 200, 135, 120], 0.95, growl=0.3)


@sound("faces/face-11.mp3", 0.7)
def dizzy():
    return say("w90 o260 a130 o190", [270, 390, 320, 230], 1.18, wobble=[0.04, 0.13, 0.15])


@sound("faces/face-12.mp3", 0.7)
def yippee():
    return say("y60 e50 i50 _55 p25 i380", {0: 370, 0.22: 450, 0.4: 560, 0.62: 740, 1: 560}, 1.42)

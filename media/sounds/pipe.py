"""The pipe game and its hungry monsters."""

from synth.foley import bubble, metal, plastic, pop, roll, slide_whistle, wood
from synth.master import sound
from synth.signals import RATE, at, every, mix, vibrato
from synth.voice import say


@sound("PipeSliding/egg-coming.mp3", 0.8, gain=-1, room=0.4)
def egg_drops_in():
    return mix(pop(330, 0.22), at(0.12, roll(0.62, [11, 6], 520, [0.8, 1, 0.5, 0]) * 0.45))


@sound("PipeSliding/pipe-flap-open.mp3", 0.25, gain=-3)
def flap():
    return mix(metal(1050, 0.08) * 0.6, at(0.055, metal(1400, 0.22)))


@sound("PipeSliding/monster-touch-to-eat-1.mp3", 0.5)
def big_monster_asks():
    return say("@60 a310", [130, 175, 190, 165], 0.9, growl=0.35, volume={0: 1, 0.65: 1, 1: 0.1})


@sound("PipeSliding/monster-touch-to-eat-2.mp3", 0.5)
def middle_monster_asks():
    return say("y80 @170 m210", [210, 300, 290, 220], 1.08, growl=0.15)


@sound("PipeSliding/monster-touch-to-eat-3.mp3", 0.5, gain=-1)
def small_monster_asks():
    return say("w50 u310", [390, 560, 620, 520], 1.5, 0.03, volume={0: 1, 0.65: 1, 1: 0.1})


@sound("PipeSliding/monster-touch-egg-still-rolling.mp3", 0.8, gain=-1)
def monster_waits():
    return say("h60 m260 @110 m300", [190, 165, 150, 185, 270], 0.98, 0.025, growl=0.2)


@sound("PipeSliding/monster-shaking-wrong-1.mp3", 0.55, gain=-1)
def monster_declines():
    """Two short grunts with a stop between, the second lower: uh-uh."""
    return every(0.21, [say("@110", [175, 185, 170], 0.95, growl=0.12, volume=[0.8, 1, 0.3]),
                        say("@170", [160, 140, 120], 0.95, growl=0.18, volume=[1, 0.8, 0.05])])


@sound("PipeSliding/monster-shaking-wrong-2.mp3", 0.55, gain=-1)
def monster_says_bleh():
    """The tongue comes out and flutters on a bright, falling "bleh"."""
    bleh = say("b30 l60 e230 A130", [250, 310, 250, 175], 1.12, 0.05, growl=0.5,
               volume={0: 0.7, 0.3: 1, 0.75: 0.7, 1: 0.05})
    return bleh * vibrato(len(bleh) / RATE, [22, 30], [0.1, 0.5, 0.6])


@sound("PipeSliding/egg-hitting-other-egg.mp3", 0.2, gain=-1)
def eggs_collide():
    return mix(wood(880, 0.09), at(0.012, plastic(1180) * 0.7))


@sound("PipeSliding/egg-falling-not-eaten.mp3", 1.0, gain=-3)
def egg_lost():
    return slide_whistle(0.85, {0: "A5", 0.15: "B5", 0.6: "D5", 1: "E4"}, [0.005, 0.05])


@sound("PipeSliding/egg-falling-into-mouth.mp3", 0.6, gain=-1)
def egg_eaten():
    return mix(slide_whistle(0.34, ["G6", "G5"]) * 0.55, at(0.34, bubble(260, 0.2, 3)))

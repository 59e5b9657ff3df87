"""The ways an egg arrives: tube, balloon, hen, rabbit, chest, train and pump."""

from synth.band import CELESTA, play
from synth.foley import (SWELL, bloop, boing, bounces, bubble, clatter, crackle, creak, metal, pop, ratchet,
                         slide_whistle, sparkle, thud, whoosh, wood)
from synth.master import sound
from synth.signals import at, every, hertz, level, lowpass, mix, rng
from synth.voice import cluck, say


def gulp(pitch):
    return mix(bloop(0.15, [pitch * 1.5, pitch * 0.8]) * 0.7, at(0.11, bubble(pitch, 0.2, 2.4)),
               creak(0.2, [60, 140], pitch * 2, SWELL) * 0.25)


@sound("miniGames/pipe-show.mp3", 1.6)
def tube_gulps():
    return mix(every(0.55, map(gulp, (220, 270, 330))), at(1.2, pop("C5", 0.16)))


@sound("miniGames/pipe-pick.mp3", 0.95, gain=-1, room=0.4)
def tube_peek():
    return mix(bloop(0.3, ["G3", "E4", "E5"]), at(0.36, bloop(0.34, ["D5", "G4", "A3"]) * 0.85))


@sound("miniGames/pipe-to-place.mp3", 0.5)
def tube_lets_go():
    return mix(pop(520, 0.16), at(0.04, whoosh(0.42, [800, 2400, 1600]) * 0.5))


@sound("miniGames/balloon-swing.mp3", 2.6, gain=-3.5)
def balloon_swings():
    return whoosh(2.45, [450, 950, 500, 850, 450, 700, 400], [0.2, 1, 0.3, 0.9, 0.25, 0.6, 0], 0.9)


@sound("miniGames/balloon-egg-show.mp3", 1.2)
def egg_leaves_basket():
    jelly = mix(thud(190), bloop(0.5, ["C4", "E4"], 0.16, [1, 0.4, 0]) * 0.8)
    return mix(whoosh(0.62, [500, 1700, 2600]) * 0.65, at(0.65, jelly))


@sound("miniGames/chicken-show.mp3", 0.7)
def hen_arrives():
    wings = every(0.075, [whoosh(0.08, [1100, 550], {0: 0.3, 0.25: 1, 1: 0}, 1.8) for _ in range(6)])
    return mix(wings * 0.4, at(0.45, cluck(430)))


@sound("miniGames/chicken-pock.mp3", 0.6)
def hen_clucks():
    return mix(cluck(390) * 0.85, at(0.24, cluck(460)))


@sound("miniGames/chicken-hit.mp3", 1.2)
def hen_squawks():
    alarm = {0: 420, 0.2: 450, 0.32: 720, 0.8: 860, 1: 640}
    squawk = say("b20 @70 _30 k20 a150 A190 @70", alarm, 1.45, 0.02, growl=0.4)
    return mix(every(0.15, map(cluck, (380, 420, 470))) * 0.7, at(0.42, squawk))


@sound("miniGames/chicken-elements-fade.mp3", 0.8, gain=-2, room=0.35)
def scenery_fades():
    return mix(whoosh(0.6, [900, 2800, 3600], octaves=1.4), at(0.25, sparkle(0.3, 5, "G6 C7 E7 A6") * 0.8))


@sound("miniGames/rabbit-show.mp3", 0.7)
def rabbit_hops():
    hops = (250, 280, 330)
    return every(0.21, [mix(thud(170, 0.08) * 0.5, boing(0.2, [pitch, pitch * 1.9], 20, 0.06)) for pitch in hops])


@sound("miniGames/rabbit-egg-down.mp3", 0.4, gain=-2)
def egg_set_down():
    return mix(thud(190, 0.3), crackle(0.15, 500, 1200, 3000, [1, 0]) * 0.12, at(0.14, thud(240, 0.15) * 0.3))


@sound("miniGames/rabbit-end.mp3", 0.6, gain=-2)
def zip_away():
    scamper = ratchet(0.16, 28, lambda: wood(rng.uniform(600, 900), 0.05))
    zipping = mix(slide_whistle(0.34, [500, 1500, 2300], volume=[0.6, 1, 0]), whoosh(0.4, [900, 3800]) * 0.7)
    return mix(scamper * 0.7, at(0.15, zipping))


def chest_knock(pitch):
    return level(mix(wood(pitch, 0.18), thud(pitch * 0.6, 0.16) * 0.7))


@sound("miniGames/chest-show.mp3", 0.6)
def chest_lands():
    return bounces(lambda: chest_knock(rng.uniform(230, 260)), 0.22, 3)


@sound("miniGames/chest-jump.mp3", 0.35)
def chest_hops():
    return mix(chest_knock(310), at(0.04, clatter(0.15, 6, metal, 2000, 3300) * 0.5))


@sound("miniGames/chest-jump-low.mp3", 0.35, gain=-2)
def chest_hops_softly():
    """Duller than the high hop, yet with enough above 300 Hz to be heard over the music on a small speaker."""
    return lowpass(mix(chest_knock(280), at(0.05, clatter(0.12, 4, metal, 1600, 2400) * 0.4)), 2600)


@sound("miniGames/chest-egg-show.mp3", 1.3, room=0.45)
def egg_grows():
    return mix(play(CELESTA, "C5 D5 E5 G5 A5 C6 D6 E6 G6 C7", 0.055), whoosh(0.8, [1500, 6000]) * 0.2)


@sound("miniGames/train-chuff.mp3", 4.0, gain=-2)
def train():
    def chuff(strength):
        steam = whoosh(0.26, [1300, 750], {0: 0.3, 0.1: 1, 0.4: 0.4, 1: 0}, 2)
        hiss = whoosh(0.14, [2400, 1800], [0.6, 1, 0.3, 0], 1.5)
        return mix(steam, thud(140, 0.1) * 0.4, at(0.25, hiss * 0.3)) * strength

    def toot(seconds):
        return level(mix(*(slide_whistle(seconds, {0: hertz(note) * 0.93, 0.2: note, 1: note}, 0.003)
                           for note in ("E5", "G5", "C6"))))

    moments = (0, 0.5, 1, 1.5, 2, 2.55, 3.2)
    return mix(*(at(moment, chuff(1 - moment / 9)) for moment in moments), at(1.05, toot(0.2)), at(1.35, toot(0.5)),
               at(3.45, whoosh(0.5, [3500, 2200], octaves=1.5) * 0.3))


@sound("miniGames/train-egg.mp3", 1.0)
def egg_leaves_wagon():
    return mix(wood(400) * 0.4, boing(0.55, ["A3", "G4", "C5"], 16, 0.1), at(0.35, sparkle(0.35, 6) * 0.5))


@sound("miniGames/blowingUp.mp3", 0.45, gain=-2)
def pump():
    return mix(whoosh(0.32, [900, 1900], [0.4, 1, 0.8, 0], 1.8), at(0.1, creak(0.3, [170, 400], 760, SWELL) * 0.75))


@sound("miniGames/leaving.mp3", 1.0, gain=-1)
def pump_shoots_away():
    return mix(boing(0.95, ["E3", "E4", "G5"], 9, 0.22), whoosh(0.9, [500, 1500, 3000]) * 0.45)


@sound("Unlock/chest-open.mp3", 1.3, room=0.4)
def latch_and_chime():
    latch = mix(metal(1300, 0.06) * 0.6, at(0.07, mix(wood(520), metal(1750, 0.1) * 0.6)))
    return mix(latch * 0.55, at(0.18, play(CELESTA, "G5 C6 E6 G6+C7", 0.085)), at(0.45, sparkle(0.45, 6) * 0.3))

"""Unwrapping an egg, down to the toy and the party after it."""

from synth.band import APPLAUSE, CELESTA, GLOCKENSPIEL, HARP, MARIMBA, MUSIC_BOX, play
from synth.foley import (bell, bloop, boing, bubble, clap, clatter, crackle, creak, foil, plastic, pop, ratchet, reed,
                         slide_whistle, snap, sparkle, squeak, swishes, thud, whoosh, wood)
from synth.master import sound
from synth.signals import RATE, at, drift, every, glide, level, mix, rng, samples, shape, vibrato
from synth.voice import say


@sound("eggs/unwrap1.mp3", 0.4, gain=-2)
def crinkle():
    """Two quick crumples of the sheet in a fist."""
    first = foil(0.12, 800, 1300, 5200, {0: 1, 0.3: 0.8, 1: 0})
    return mix(first, at(0.18, foil(0.16, [1000, 400], 1200, 4800, {0: 0.9, 0.25: 1, 1: 0}) * 0.8))


@sound("eggs/unwrap2.mp3", 0.4, gain=-2)
def rip():
    """The tear runs faster and higher until the strip comes away."""
    rising = {0: 0.1, 0.8: 1, 1: 0}
    tear = mix(foil(0.23, [200, 4000], 1900, 6500, rising), whoosh(0.23, [1700, 5000], rising, 0.6) * 0.5)
    return mix(tear, at(0.2, foil(0.1, [2000, 100], 3000, 8000, [1, 0.2, 0]) * 0.35))


@sound("eggs/unwrap3.mp3", 0.4, gain=-2)
def scrunch():
    return foil(0.34, 1700, 900, 4000, [0.7, 1, 0.5, 1, 0.45, 0])


@sound("eggs/unwrap4.mp3", 0.4, gain=-2)
def peel():
    """A long, smooth pull that lifts the sheet with a bright hiss and a few fine crackles."""
    lift = whoosh(0.34, [4500, 7500, 9000], {0: 0.3, 0.25: 1, 0.6: 0.5, 1: 0}, 0.6)
    return mix(lift, foil(0.34, [80, 400, 150], 6000, 10000, {0: 0.3, 0.25: 1, 0.6: 0.5, 1: 0}) * 0.35)


@sound("eggs/chocolate1.mp3", 0.3)
def chocolate_snap():
    return mix(snap(1150), at(0.02, thud(260, 0.08) * 0.5), at(0.08, crackle(0.14, 90, 1200, 3500, [1, 0.2]) * 0.2))


@sound("eggs/chocolate2.mp3", 0.3)
def chocolate_crack():
    crumbs = crackle(0.12, [140, 260, 40], 600, 2000, [0.3, 1, 0], 0.012)
    return mix(snap(620), at(0.02, thud(160, 0.12) * 0.7), at(0.12, snap(820) * 0.7), at(0.12, crumbs * 0.8))


@sound("eggs/stars.mp3", 1.4, room=0.45)
def rising_sparkle():
    return mix(play(GLOCKENSPIEL, "C6 E6 G6 A6 C7 E7 G7", 0.075), play(CELESTA, "C5 . G5 . C6 . E6", 0.075) * 0.6)


@sound("eggs/stars-2.mp3", 1.4, room=0.45)
def harp_shimmer():
    return mix(play(HARP, "C4 E4 G4 A4 C5 D5 E5 G5 A5 C6 D6 E6 G6 C7", 0.045), at(0.55, sparkle(0.45, 6) * 0.25))


@sound("eggs/stars-3.mp3", 1.4, gain=-1, room=0.5)
def twinkles():
    return mix(play(MUSIC_BOX, "G6 C6 A6 E6 C7 G6 E7", 0.11, velocities=(95, 70)), sparkle(0.95, 15) * 0.6)


@sound("eggs/egg-show-1.mp3", 0.6, gain=-1)
def swoosh_and_ding():
    return mix(whoosh(0.24, [700, 3200], [0.15, 0.6, 1, 0]) * 0.6, at(0.19, bell("E6", 0.6)))


@sound("eggs/egg-show-2.mp3", 0.9, gain=-1, room=0.3)
def two_note_chime():
    return play(CELESTA, "G5 C6+E6", 0.13)


@sound("eggs/pop-plastic.mp3", 0.22, room=0.1)
def hollow_capsule():
    return mix(plastic(900) * 0.4, at(0.008, pop(430, 0.26)))


@sound("eggs/pop-plastic-2.mp3", 0.2, room=0.1)
def cork_capsule():
    return mix(squeak(0.04, [900, 1300]) * 0.15, at(0.03, pop(760, 0.2)))


@sound("eggs/pop-plastic-3.mp3", 0.25, room=0.1)
def clicking_capsule():
    return mix(plastic(1400, 0.04) * 0.55, at(0.06, pop(290, 0.24)))


@sound("eggs/toy-in-place.mp3", 1.0)
def toy_lands():
    plink = mix(play(MARIMBA, "C5+C6"), bell("G6", 0.5) * 0.4)
    return mix(whoosh(0.52, [3000, 1500, 500]) * 0.55, at(0.48, plink))


@sound("eggs/toy-swing.mp3", 0.95, gain=-3.5)
def toy_swings():
    return swishes(0.36, (1300, 1000))


@sound("eggs/toy-swing-bounce.mp3", 1.2)
def toy_zooms():
    return mix(boing(0.65, ["G3", "E4", "G4"]), at(0.5, boing(0.68, ["E4", "A3", "G3"], 10) * 0.8))


@sound("eggs/scaleup.mp3", 1.2, gain=-1)
def rubber_stretch():
    stretch = mix(creak(0.7, [70, 150, 390], 620), bloop(0.7, ["C3", "G3", "G4"]) * 0.6)
    return mix(stretch * 0.75, at(0.62, boing(0.55, ["G4", "C5"], 9, 0.1)))


@sound("eggs/scaleup-2.mp3", 1.35, gain=-2)
def whistle_stretch():
    return slide_whistle(1.12, {0: "G4", 0.55: "C6", 1: "C6"}, {0: 0.005, 0.5: 0.01, 0.65: 0.09, 1: 0.03}, 8)


@sound("eggs/scaleup-3.mp3", 1.2, gain=-1)
def bubbly_stretch():
    bubbles = every(0.065, [bubble(240 * 1.13 ** n, 0.11) for n in range(10)])
    return mix(level(bubbles), at(0.62, bloop(0.52, ["C5", "G5", "G5"], 0.08, [1, 0.6, 0]) * 0.9))


def bite(pitch):
    crunch = crackle(0.11, [900, 200], 700, 3000, [1, 0.5, 0])
    return mix(say("m40 A60 @50 m90", [pitch, pitch * 1.15, pitch * 0.9], 1.1), at(0.04, crunch * 0.4))


@sound("eggs/eat.mp3", 2.3)
def eat():
    gulp = mix(bloop(0.13, [420, 170]), at(0.11, bubble(210, 0.18, 2.6)))
    yum = say("m520", [260, 370, 330, 230], 1.1, volume=[0.7, 1, 0.9, 0.3])
    return mix(gulp, at(0.42, every(0.29, map(bite, (230, 255, 220, 265))) * 0.8), at(1.6, yum * 0.7))


def clapping(seconds, people):
    def person():
        return at(rng.uniform(0, 0.15), ratchet(seconds - rng.uniform(0.2, 0.6), rng.uniform(4.5, 6.5), clap))

    return level(mix(clap(), *(person() * rng.uniform(0.4, 1) for _ in range(people))))


@sound("aplauz-2sec.mp3", 2.0, gain=-2, room=0.5)
def applause():
    """The clapping thins out and has died away by the end of its two seconds."""
    dying = {0: 1, 0.25: 1, 0.5: 0.9, 0.75: 0.6, 0.9: 0.1, 1: 0}
    return shape(mix(clapping(2, 12), play(APPLAUSE, "C4", hold=2)[:samples(2)] * 0.8), dying)


def shout(words, top, pitches, size):
    """One child's shout: loudest and highest at `top` (a fraction of it), then falling away."""
    tune = {0: pitches[0], top: pitches[1], min(0.9, top + 0.25): pitches[1] * 0.92, 1: pitches[2]}
    speech = say(words, tune, size, 0.01, 0.12, volume={0: 0.15, top * 0.75: 1, min(0.95, top + 0.15): 0.3, 1: 0.02})
    return speech * drift(len(speech) / RATE, 9, 0.12)


def gasp(seconds, pitch):
    """A quick breath in, between two shouts."""
    return say(f"h{round(seconds * 1000)} @15", pitch, 1.35, volume=[0.2, 1, 0.3])


# Each child: when it starts, the phones it shouts, where it is at its top, its pitches (start, top, end), its size and
# how near it stands. They come in bunches, a syllable apart.
CROWD = [(0.0, "y40 A95 e50 i40", 0.3, (520, 820, 430), 1.38, 1),  # yay!
         (0.03, "h30 u55 r40 e110 i50", 0.6, (380, 700, 350), 1.3, 0.7),  # hooray!
         (0.21, "w50 a105 u65", 0.35, (600, 880, 470), 1.45, 0.9),  # wow!
         (0.25, "y30 e135 A40", 0.3, (450, 760, 380), 1.33, 0.6),  # yeah!
         (0.43, "w40 i160", 0.4, (560, 900, 520), 1.5, 0.85),  # whee!
         (0.47, "b20 u50 y30 a120", 0.6, (330, 640, 300), 1.25, 0.65),  # boo-yah!
         (0.62, "y30 i40 p15 i135", 0.65, (480, 840, 420), 1.42, 1),  # yippee!
         (0.66, "h30 e130 i50", 0.3, (430, 720, 360), 1.36, 0.55),  # hey!
         (0.8, "w40 u160", 0.35, (520, 780, 440), 1.4, 0.75),  # woo!
         (0.84, "y30 a135", 0.25, (470, 860, 400), 1.47, 0.9),  # ya!
         (0.9, "m30 o40 r30 e135", 0.6, (360, 690, 330), 1.28, 0.6),  # more!
         (0.97, "a50 l30 e120", 0.55, (420, 750, 360), 1.34, 0.7),  # ole!
         (1.35, "y50 A130 e70 i60", 0.3, (560, 880, 450), 1.44, 0.8),  # and once more, yay!
         (1.62, "w45 u90 h45 u190", 0.7, (430, 760, 380), 1.36, 0.7)]  # woo-hoo!


@sound("cheer.mp3", 3.0, room=0.45)
def hooray():
    shouts = [at(start, shout(words, top, pitches, size) * near) for start, words, top, pitches, size, near in CROWD]
    breaths = [at(start, gasp(0.14, pitch) * 0.3) for start, pitch in ((1.1, 420), (1.2, 500), (1.5, 450),
                                                                           (2.05, 480), (2.45, 430))]
    giggles = at(2.25, every(0.11, [say("h30 i50", [pitch, pitch * 0.9], 1.45, breathy=0.2) * fall
                                   for pitch, fall in ((700, 0.5), (660, 0.4), (620, 0.3), (560, 0.2))]))
    return mix(*shouts, *breaths, giggles)


@sound("endingToysToBox.mp3", 1.5)
def toys_into_box():
    return mix(clatter(1.1, 9, wood, 260, 620), clatter(1.15, 11, plastic, 600, 1400) * 0.7,
               at(0.45, squeak(0.13, [1000, 1400, 1100]) * 0.4), at(0.85, bell("E6", 0.5) * 0.3))


@sound("balloon-anim-up1.mp3", 3.5, gain=-3.5, room=0.4)
def balloon_rises():
    volume = [0.4, 1, 0.9, 0.6, 0]
    return mix(slide_whistle(3.4, ["G4", "E5", "E6"], 0.015, 4.5, volume), whoosh(3.4, [600, 2400], volume) * 0.45)


@sound("balloon-anim-up2.mp3", 1.6, gain=-3.5)
def balloon_drifts():
    rubber = reed(1.2, glide(1.2, [300, 520, 760]) * vibrato(1.2, [16, 8], 0.06), (700, 1300), volume=[0.6, 1, 0.4, 0])
    return mix(whoosh(1.45, [500, 1800, 900], {0: 0.2, 0.25: 1, 1: 0}), rubber * 0.55)

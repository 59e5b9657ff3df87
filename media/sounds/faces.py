"""Twelve faces, each with a voice of its own."""

from synth.foley import HELD, chirp, creak, pop, tick, whoosh
from synth.master import sound
from synth.signals import at, convolve, decay, every, level, mix, modes, noise, vibrato
from synth.voice import say


@sound("faces/face-1.mp3", 0.7, gain=-1)
def contented():
    """Two hums, the second higher and sinking back, with a breath between: mm-hm."""
    return every(0.25, [say("m140", [200, 210, 196], 1.05, volume=[0.6, 1, 0.4]),
                        say("h45 m230", {0: 290, 0.3: 300, 1: 210}, 1.05, volume={0: 0.4, 0.25: 1, 1: 0.1})])


@sound("faces/face-2.mp3", 0.7)
def hearty_laugh():
    laughs = ((215, 90, 1), (190, 90, 0.85), (170, 120, 0.65))
    return every(0.18, [say(f"h40 A{length}", [pitch, pitch * 1.1, pitch * 0.85], 0.97, breathy=0.16,
                            volume=[1, 1, 0.2]) * strength for pitch, length, strength in laughs])


@sound("faces/face-3.mp3", 0.7)
def surprised():
    return say("o330 u170", {0: 290, 0.35: 520, 0.6: 500, 1: 340}, 1.3, volume=[0.7, 1, 0.5])


@sound("faces/face-4.mp3", 0.7, room=0.1)
def cheeky():
    """A click of the tongue off the roof of the mouth, hollow and short, then a bright "hey"."""
    tongue = convolve(decay(noise(0.002)), modes(1350, 0.03, {1: 1, 1.55: 0.45, 2.3: 0.2}))
    click = mix(level(tongue), tick(4200, 0.004) * 0.4)
    return mix(click * 0.3, at(0.17, say("h50 e210 i120", [290, 400, 370, 270], 1.2, volume=[1, 1, 0.9, 0.3])))


@sound("faces/face-5.mp3", 0.7, gain=-2)
def yawn():
    """The mouth stretches open as the voice climbs, then the breath sighs out and down."""
    return say("h100 A80 a150 o170 u80 h110", {0: 280, 0.22: 480, 0.36: 460, 0.8: 220, 1: 180}, 1.12,
               [0.01, 0.03, 0.01], 0.55, volume={0: 0.15, 0.32: 0.9, 0.47: 1, 0.75: 0.5, 1: 0.05})


@sound("faces/face-6.mp3", 0.7, gain=-1)
def raspberry():
    flaps = [38, 52, 44, 28]
    lips = mix(creak(0.55, flaps, 420), whoosh(0.55, 2200, HELD, 2) * vibrato(0.55, flaps, 0.9) * 0.25)
    return mix(lips, say("u550", [250, 290, 220]) * vibrato(0.55, flaps, 0.9) * 0.7)


@sound("faces/face-7.mp3", 0.7, gain=-1)
def giggle():
    """Breathy "heh"s, each a little lower and softer than the last."""
    giggles = ((640, 1), (700, 0.9), (650, 0.72), (590, 0.52), (530, 0.34))
    return every(0.1, [say("h40 A45", [pitch, pitch * 1.1, pitch * 0.88], 1.5, breathy=0.3) * strength
                       for pitch, strength in giggles])


@sound("faces/face-8.mp3", 0.7, gain=-1)
def puzzled():
    """A hum that opens and climbs, asking: hmm-uh?"""
    return say("h40 m250 @290", {0: 260, 0.3: 240, 0.55: 300, 0.95: 600, 1: 610}, 1.4, 0.025,
               volume={0: 0.4, 0.2: 0.7, 0.5: 0.65, 0.7: 1, 1: 0.02})


@sound("faces/face-9.mp3", 0.7)
def kiss():
    smack = mix(chirp(0.06, [1500, 2800], 0.1) * 0.6, at(0.045, pop(1000, 0.04)))
    return mix(say("m200 w70 a270", [280, 320, 440, 330], 1.3, volume=[0.6, 1, 1, 0.4]), at(0.16, smack * 0.5))


@sound("faces/face-10.mp3", 0.7)
def grumpy():
    return say("h70 @130 m190 _20 f130", [190, 200, 135, 120], 0.95, growl=0.3)


@sound("faces/face-11.mp3", 0.7, gain=-1)
def dizzy():
    return say("w70 o220 a120 o170", [280, 380, 290, 350, 240], 1.18, wobble=[0.04, 0.13, 0.15],
               volume={0: 0.7, 0.3: 1, 0.7: 0.8, 1: 0.1})


@sound("faces/face-12.mp3", 0.7)
def yippee():
    """A little "yip", a catch of breath, and a long "pee!" that leaps up high and comes down."""
    return say("y50 i70 _40 p20 i330", {0: 400, 0.25: 520, 0.38: 600, 0.55: 830, 0.8: 760, 1: 560}, 1.42,
               volume={0: 0.6, 0.5: 1, 0.8: 0.8, 1: 0.05})

"""The tunes and the jingles. They are all in C, and so are the chimes of the other recipes, which sound over them."""

from synth.band import Scores
from synth.foley import chirp, eggshell
from synth.master import loop, sound
from synth.signals import at, every, level, mix

score = Scores(__file__)


def jingle(performance):
    stereo, _ = performance
    return level(stereo.mean(axis=1))


@loop("music-1.mp3", room=0.35)
def home_tune():
    return score("home", swing=0.6)


@loop("PipeSliding/loop.mp3", gain=-0.5, room=0.3)
def pipe_tune():
    return score("pipe")


@sound("endPanel.mp3", 2.4, room=0.35)
def victory():
    return jingle(score("victory"))


@sound("eggs/toys-show-all.mp3", 2.7, room=0.35)
def toys_line_up():
    """Its score holds the last chord to 2.4 s, so the bake fades out no more than its ringing after."""
    return jingle(score("line-up"))


@sound("show.mp3", 0.6, room=0.3)
def ta_da():
    return jingle(score("ta-da"))


@sound("firstseen2.mp3", 1.0, gain=-1, room=0.35)
def toy_trumpet():
    return jingle(score("toy-trumpet"))


@sound("BirdGame/end-fail-panel.mp3", 1.3, gain=-1, room=0.3)
def try_again():
    return jingle(score("try-again"))


@sound("BirdGame/end-success.mp3", 2.8, room=0.3)
def hatched():
    cheeps = every(0.17, [chirp(0.11, [pitch, pitch * 1.35, pitch * 1.05]) for pitch in (2500, 2650, 2850)])
    return mix(eggshell() * 0.7, at(0.28, cheeps * 0.45), at(0.85, jingle(score("hatched"))))

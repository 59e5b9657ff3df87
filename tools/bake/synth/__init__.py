"""What the sound recipes are written in. A sound is a NumPy array at 44.1 kHz; pitches are hertz or names like "C5".

signals  curves, oscillators, filters and mixing
foley    things that pop, rustle, rattle and boing
voice    cartoon voices
band     sampled instruments and scores
master   the decorators that turn a recipe into a file

Foley, voices and instruments all come out equally loud, so the factors in a recipe's mix are its balance.
"""

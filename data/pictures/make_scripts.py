#!/usr/bin/env python3
"""Writes the editor scripts that make the slideshow's pictures, NAME.txt
beside this file. The build runs each as
    TARNO_VIDEO=headless TARNO_INPUT=NAME.txt tarno
in a directory holding standard.pal. After changing a scene here, run
    python3 data/pictures/make_scripts.py
and commit the scripts with it."""
import os

OUT = os.path.dirname(os.path.abspath(__file__))

# Lower edges of the buttons' faces in world units; the menu column shows
# the world -399.5 .. 399.5 by -299.5 .. 299.5 in pixels 669 to 799 and
# rows 0 to 579, and a face is 16 units high.
MAIN = dict(File=275, Object=221, Options=113, Solid=-13, Flat=-31, Gouraud=-49, Phong=-67, EXIT=-265)
OBJECT = dict(BOX=275, CUBE=257, CYLINDER=77, CONE=59, SPHERE=23, TORUS=5, EDIT=-67, FORM=-85, DONE=-265)
FORM = dict(SCALE=203, ROT=185, TRANS=167, DONE=-265)
FILE = dict(SavePic=149, DONE=41)
EDIT = dict(PROPERTY=77, DONE=-265)
OPTIONS = dict(View3D=131, LightPos=113, DONE=-265)
# Fields of each solid's dialog, top down.
FIELDS = dict(BOX=4, CUBE=2, CYLINDER=4, CONE=4, SPHERE=4, TORUS=5)


def menu_row(world_y):
    return int((299.5 - world_y) * 579.0 / 599.0 + 0.5)


def button(world_y, label):
    """One pick: a poll that wakes the cross-hair, the pointer moved onto
    the button's middle (twice: the cross-hair follows it), a click."""
    move = f"move 734 {menu_row(world_y + 8)}\n"
    return f"# {label}\nidle 1\n{move}{move}click left\n"


def field(value):
    """Enter keeps a field's default; a value replaces it."""
    if value is None:
        return "key Enter\n"
    value = round(value, 1)
    text = str(int(value)) if value == int(value) else str(value)
    assert len(text) <= 5, text  # the fields are five characters wide
    return "key Del\n" * 8 + f"text {text}\nkey Enter\n"


def fields(values):
    return "".join(field(v) for v in values)


def solid(kind, values=(), rot=None, trans=None, colour=None):
    """A solid from the Object menu; then turned and moved in its Form
    loop, and its facets coloured with PROPERTY in its Edit loop (both
    loops take the newest object)."""
    s = button(OBJECT[kind], kind)
    s += fields(list(values) + [None] * (FIELDS[kind] - len(values)))
    if rot or trans:
        s += button(OBJECT["FORM"], "FORM")
        if rot:
            s += button(FORM["ROT"], "ROT") + fields(rot)
        if trans:
            s += button(FORM["TRANS"], "TRANS") + fields(trans)
        s += button(FORM["DONE"], "DONE (Form)")
    if colour is not None:
        s += button(OBJECT["EDIT"], "EDIT") + button(EDIT["PROPERTY"], "PROPERTY")
        s += fields([None, colour, None, None]) + button(EDIT["DONE"], "DONE (Edit)")
    return s


def objects(*solids):
    return button(MAIN["Object"], "Object") + "".join(solids) + button(OBJECT["DONE"], "DONE (Object)")


def options(command, values):
    return (button(MAIN["Options"], "Options") + button(OPTIONS[command], command) + fields(values)
            + button(OPTIONS["DONE"], "DONE (Options)"))


def save_picture(name, mode):
    """The render mode's redraw, then SavePic of NAME."""
    return (button(MAIN[mode], mode) + button(MAIN["File"], "File") + button(FILE["SavePic"], "SavePic")
            + f"text {name}\nkey Enter\n" + button(FILE["DONE"], "DONE (File)"))


EXIT = button(MAIN["EXIT"], "EXIT") + "key Enter\n"


def write(name, what, script):
    head = (f"# {what}\n# Written by make_scripts.py; the build runs it as\n"
            f"#   TARNO_VIDEO=headless TARNO_INPUT={name}.txt tarno\n\n")
    with open(os.path.join(OUT, name + ".txt"), "w") as f:
        f.write(head + script)


# The title: TARNO in boxes on a slab, seen from the front and a little
# above, lit from the front left.
STROKE, DEPTH, WIDTH, HEIGHT = 26, 40, 90, 150


def bar(x, z, w, h, colour, rot=None):
    return solid("BOX", [w, DEPTH, h], rot=rot, trans=[x, None, z], colour=colour)


def stems(x, c):
    half = WIDTH / 2 - STROKE / 2
    return bar(x - half, 0, STROKE, HEIGHT, c) + bar(x + half, 0, STROKE, HEIGHT, c)


def top(x, c, w=WIDTH - 2 * STROKE):
    return bar(x, HEIGHT / 2 - STROKE / 2, w, STROKE, c)


def letter_t(x, c):
    return top(x, c, WIDTH) + bar(x, -STROKE / 2, STROKE, HEIGHT - STROKE, c)


def letter_a(x, c):
    return stems(x, c) + top(x, c) + bar(x, 0, WIDTH - 2 * STROKE, STROKE, c)


def letter_r(x, c):
    right = x + WIDTH / 2 - STROKE / 2
    return (bar(x - WIDTH / 2 + STROKE / 2, 0, STROKE, HEIGHT, c) + top(x, c)
            + bar(x, 0, WIDTH - 2 * STROKE, STROKE, c) + bar(right, HEIGHT / 4, STROKE, HEIGHT / 2, c)
            + bar(right, -HEIGHT / 4 - STROKE / 4, STROKE, HEIGHT / 2 - STROKE / 2, c))


def letter_n(x, c):
    return stems(x, c) + bar(x, 0, STROKE, HEIGHT * 0.86, c, rot=[None, -27, None])


def letter_o(x, c):
    return stems(x, c) + top(x, c) + bar(x, -HEIGHT / 2 + STROKE / 2, WIDTH - 2 * STROKE, STROKE, c)


TITLE = [letter_t(-240, 4), letter_a(-120, 14), letter_r(0, 2), letter_n(120, 1), letter_o(240, 5)]
write("text", "TEXT: the title TARNO in boxes on a slab, in Solid.",
      options("View3D", [-90, 75, None]) + options("LightPos", [-60, 50, None])
      + objects(*TITLE, solid("BOX", [620, 120, 20], trans=[None, 30, -95], colour=8))
      + save_picture("text", "Solid") + EXIT)

write("torcone", "TORCONE: a red torus and a blue cone, in Solid.",
      objects(solid("TORUS", [16, None, 30, 100], trans=[-120, None, None], colour=4),
              solid("CONE", [60, 160, None], trans=[170, None, None], colour=1))
      + save_picture("torcone", "Solid") + EXIT)

write("sphcone", "SPHCONE: a green sphere and a yellow cone, in Phong.",
      objects(solid("SPHERE", [16, 15, 110], trans=[-130, None, None], colour=2),
              solid("CONE", [70, 190, 15], trans=[160, None, -90], colour=14))
      + save_picture("sphcone", "Phong") + EXIT)

write("cubecyl", "CUBECYL: a red cube and a blue cylinder, in Phong.",
      objects(solid("CUBE", [150], rot=[None, None, 20], trans=[-140, None, None], colour=4),
              solid("CYLINDER", [75, 170, 15], trans=[150, None, -85], colour=9))
      + save_picture("cubecyl", "Phong") + EXIT)

# Three spheres in a row across the screen, saved once in each shading;
# the build takes the left sphere from the Flat picture, the middle one
# from the Gouraud picture and the right one from the Phong picture.
write("cogopho2", "COGOPHO2: three spheres, saved in Flat, Gouraud and Phong.",
      options("View3D", [-90, 70, None])
      + objects(*(solid("SPHERE", [14, 20, 95], trans=[x, None, None], colour=c)
                  for x, c in ((-240, 2), (0, 4), (240, 1))))
      + save_picture("cogoflat", "Flat") + save_picture("cogogour", "Gouraud")
      + save_picture("cogophon", "Phong") + EXIT)

write("tower", "TOWER: a slab, a cylinder, a cube and a cone stacked, in Solid.",
      objects(solid("BOX", [240, 240, 40], trans=[None, None, -160], colour=6),
              solid("CYLINDER", [80, 100, 15], trans=[None, None, -140], colour=3),
              solid("CUBE", [110], rot=[None, None, 45], trans=[None, None, 15], colour=4),
              solid("CONE", [70, 130, 15], trans=[None, None, 70], colour=14))
      + save_picture("tower", "Solid") + EXIT)

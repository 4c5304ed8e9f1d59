# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds through the AT-SPI bus in the running program: the names, roles,
# values and descriptions, and the events the keys and commands send. Run by atspi-check.sh.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_lib import check, failures, find, program, pump, wait_for

app = program()
check(app is not None, "an application named 'Velmora' is on the bus")
if app is None:
    sys.exit(1)
frame = find(app, lambda n: n.getRoleName() == "frame")
check(frame is not None and frame.name == "Velmora", "its window is a frame named 'Velmora'")


def named(name):
    return find(app, lambda n: n.name == name)


screen = named("Detection screen")
check(screen is not None and screen.getRoleName() == "image", "the detection screen is an image")
check(screen.description == "0 electrons on the screen", "the screen says it shows 0 electrons")
for label in ("The area of the image is 1 square centimetre", "Time: 0 seconds",
              "Electron flux: 100 electrons per second per square centimetre"):
    node = named(label)
    check(node is not None and node.getRoleName() == "label", f"a label says '{label}'")
spin = named("Electron flux")
check(spin is not None and spin.getRoleName() == "spin button", "the flux is a spin button")
try:
    value = spin.queryValue()
except (AttributeError, NotImplementedError):
    check(False, "the spin button has a value")
    sys.exit(1)
check((value.currentValue, value.minimumValue, value.maximumValue) == (100, 1, 10000),
      "its value is 100, from 1 to 10000")
check([c.name for c in spin] == ["Flux up", "Flux down"], "its halves are 'Flux up', 'Flux down'")
add = named("Add one electron")
check(add is not None and add.description != "", "'Add one electron' has a description")

heard = []
pyatspi.Registry.registerEventListener(
    lambda e: heard.append((e.type, e.source.name, e.detail1)),
    "object:state-changed:focused", "object:property-change:accessible-value",
    "object:property-change:accessible-description")

# From the start focus on Run, the arrow keys reach the spin button; Up and Down click it.
# The window is the one the check found by the program's pid.
window = os.environ["VELMORA_WINDOW"]
subprocess.run(["xdotool", "windowfocus", window], stderr=subprocess.DEVNULL)
wait_for(lambda: subprocess.run(["xdotool", "getwindowfocus"], capture_output=True,
                                text=True).stdout.strip() == window)
focused = ("object:state-changed:focused", "Electron flux", 1)
for key in ["Right"] * 4:
    subprocess.run(["xdotool", "key", key])
check(wait_for(lambda: focused in heard), "focus on the spin button is heard")
values = []
for key, expected in [("Up", 200), ("Up", 300), ("Down", 200)]:
    subprocess.run(["xdotool", "key", key])
    wait_for(lambda: spin.queryValue().currentValue == expected)
    values.append(spin.queryValue().currentValue)
check(values == [200, 300, 200], f"Up, Up, Down give 200, 300, 200 (got {values})")


def value_events():
    return [e for e in heard if e[0] == "object:property-change:accessible-value"]


wait_for(lambda: len(value_events()) >= 3)
# One more event would come soon after the third, if the keys sent too many.
wait_for(lambda: len(value_events()) > 3, 1)
check(len(value_events()) == 3, f"each key is heard as a value change ({len(value_events())} heard)")

named("Step one second").queryAction().doAction(0)
check(wait_for(lambda: screen.description == "200 electrons on the screen"),
      "after a Step: 200 electrons")
check(wait_for(lambda: ("object:property-change:accessible-description", "Detection screen", 0)
               in heard), "the new count is announced")
check(wait_for(lambda: named("Time: 1 second") is not None), "the time says 'Time: 1 second'")

sys.exit(1 if failures else 0)

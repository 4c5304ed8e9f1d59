# SPDX-License-Identifier: GPL-3.0-or-later
# The detection screen's part "Pattern" as a screen reader finds and hears it through the AT-SPI
# bus in the running program: its description goes through the stages in order as Steps add
# electrons, with both beams to clear stripes and with the left beam only to evenly spread dots;
# each change is announced on the bus, seconds apart, and the stage the screen stays at always.
# Run by atspi-check.sh.
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_lib import check, failures, find, program, pump, wait_for

# The program's quiet period between two announcements (TPatternAnnouncer::kQuietMs), less
# what the bus's delivery may shift one event against the other.
QUIET_S = 3.0
DELIVERY_SLACK_S = 0.3
# A new stage is measured within 0.5 s and heard within the quiet period after that.
HEARD_WITHIN_S = 0.5 + QUIET_S + 3


app = program()
check(app is not None, "an application named 'Velmora' is on the bus")
if app is None:
    sys.exit(1)


def named(name, role=None):
    return find(app, lambda n: n.name == name and (role is None or n.getRoleName() == role))


screen = named("Detection screen", "image")
pattern = screen[0] if screen is not None and screen.childCount == 1 else None
check(pattern is not None and pattern.name == "Pattern" and pattern.getRoleName() == "label",
      "the detection screen has one part, a label named 'Pattern'")
if pattern is None:
    sys.exit(1)
check(pattern.description == "empty", f"the pattern says 'empty' (says '{pattern.description}')")
check(screen.description == "0 electrons on the screen", "the screen itself still counts")

heard = []  # (time, description) of the pattern's announcements


def on_description(event):
    if event.source is not None and event.source.name == "Pattern":
        heard.append((time.monotonic(), event.source.description))


pyatspi.Registry.registerEventListener(on_description,
                                       "object:property-change:accessible-description")

CLEAR = re.compile(r"^clear stripes: (\d+) bright and (\d+) dark, about \d\.\d mm apart$")
STAGES = ["empty", "scattered dots, no pattern yet", "stripes begin to show", "clear stripes",
          "no stripes: the dots spread evenly"]


def stage_of(text):
    return "clear stripes" if CLEAR.match(text) else text


def step_until(final, steps):
    """Steps until the pattern says the final stage; the stages it said on the way, in order."""
    step = named("Step one second", "push button").queryAction()
    said = [stage_of(pattern.description)]
    for _ in range(steps):
        count = screen.description
        step.doAction(0)
        # The count follows at once, the pattern within its measuring interval.
        wait_for(lambda: screen.description != count, 5)
        wait_for(lambda: stage_of(pattern.description) != said[-1], 1.0)
        now = stage_of(pattern.description)
        if now != said[-1]:
            said.append(now)
        if now == final:
            break
    return said


def in_order(said, expected):
    return all(s in expected for s in said) and \
        [expected.index(s) for s in said] == sorted(expected.index(s) for s in said)


# Both beams at flux 100: through the stages to clear stripes.
said = step_until("clear stripes", 30)
check(said[-1] == "clear stripes" and in_order(said, STAGES[:4]),
      f"with both beams the pattern goes through the stages in order to clear stripes ({said})")
stripes = CLEAR.match(pattern.description)
check(stripes is not None and stripes.groups() == ("5", "4"),
      f"it counts 5 bright and 4 dark stripes ('{pattern.description}')")
final = pattern.description
check(wait_for(lambda: heard and heard[-1][1] == final, HEARD_WITHIN_S),
      f"'{final}' is announced on the bus")

named("Clear", "push button").queryAction().doAction(0)
check(wait_for(lambda: pattern.description == "empty", 5), "after Clear the pattern says 'empty'")
check(wait_for(lambda: heard and heard[-1][1] == "empty", HEARD_WITHIN_S),
      "'empty' is announced on the bus")

# The left beam only, chosen in the setup panel (Ctrl+E), at flux 1000.
window = os.environ["VELMORA_WINDOW"]
subprocess.run(["xdotool", "windowfocus", window], stderr=subprocess.DEVNULL)
wait_for(lambda: subprocess.run(["xdotool", "getwindowfocus"], capture_output=True,
                                text=True).stdout.strip() == window)
subprocess.run(["xdotool", "key", "ctrl+e"])
left = None


def left_radio():
    global left
    left = named("Left beam only (right beam blocked)", "radio button")
    return left is not None


check(wait_for(left_radio, 20), "Ctrl+E opens the setup panel with 'Left beam only'")
if left is None:
    sys.exit(1)
left.queryAction().doAction(0)
check(wait_for(lambda: left.getState().contains(pyatspi.STATE_CHECKED), 5),
      "the left beam only is chosen")
flux_up = named("Flux up")
spin = named("Electron flux", "spin button")
for _ in range(9):
    value = spin.queryValue().currentValue
    flux_up.queryAction().doAction(0)
    wait_for(lambda: spin.queryValue().currentValue != value, 5)
check(spin.queryValue().currentValue == 1000, "the flux is 1000")
said = step_until(STAGES[4], 20)
check(said[-1] == STAGES[4] and in_order(said, [STAGES[0], STAGES[1], STAGES[4]]),
      f"with a beam blocked the pattern goes from scattered dots to evenly spread ones ({said})")
check(wait_for(lambda: heard and heard[-1][1] == STAGES[4], HEARD_WITHIN_S),
      "the evenly spread dots are announced on the bus")

gaps = [b[0] - a[0] for a, b in zip(heard, heard[1:])]
check(all(stage_of(h[1]) in STAGES for h in heard),
      f"what is heard are the stages ({[h[1] for h in heard]})")
check(all(gap >= QUIET_S - DELIVERY_SLACK_S for gap in gaps),
      f"announcements come at least {QUIET_S} s apart (gaps {[round(g, 2) for g in gaps]})")
check(all(a[1] != b[1] for a, b in zip(heard, heard[1:])), "no announcement is said twice in a row")

sys.exit(1 if failures else 0)

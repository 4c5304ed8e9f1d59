// SPDX-License-Identifier: GPL-3.0-or-later
// The help's part on the experiment setup: one short section per experiment, what to do, what
// to expect and why, each ending with a question for the class.
#pragma once

class QString;

QString SetupHelpText();

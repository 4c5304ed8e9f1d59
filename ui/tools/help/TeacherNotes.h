// SPDX-License-Identifier: GPL-3.0-or-later
// The help's page for the teacher: the answers to the questions for the class, with the numbers
// behind them, apart from the students' page so that it can be given out without them.
#pragma once

class QString;

QString TeacherNotesText();

#!/usr/bin/python3
"""Keyboard and screen-reader play on the real window.

Runs inside an X server and a D-Bus session (scripts/ci/a11y.sh starts
both), which starts the accessibility bus; starts seki on its real window, reads
what a screen reader reads (the AT-SPI tree, the focused object, the events)
and presses real keys with xdotool, each held for a real press's length.

usage: a11y_test.py SEKI_BINARY OUTPUT_FOLDER
"""
import json
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
import time
import traceback

import pyatspi
from gi.repository import GLib

SEKI, OUT = sys.argv[1], sys.argv[2]
SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
HOLD = 0.08      # how long a key stays down, as a finger holds it
SETTLE = 0.12    # after a key: the app's frame and the bus's answer
COLUMNS = "ABCDEFGHJKLMNOPQRST"  # Go columns skip I
# The keyboard focus ring's colour, as the light theme sets it.
FOCUS_COLOUR = re.search(r'property color focus: (?:dark \? "#[0-9a-fA-F]{6}" : )?"(#[0-9a-fA-F]{6})"',
                         open(os.path.join(SOURCE, "layouts", "Theme.qml"), encoding="utf-8").read()).group(1)


# ---- the app on the bus ---------------------------------------------------

class App:
    def __init__(self, screen, data_dir, *options):
        self.data_dir = data_dir
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.process = subprocess.Popen(
            [SEKI, "--data-dir", data_dir, "--screen", screen, "--ad-latency", "0", *options],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.root = wait_for(lambda: find_application(self.process.pid), "seki on the accessibility bus")
        self.window = wait_for(self.x_window, "seki's X window")
        # In the screen's corner: Qt's extents in window coordinates take the
        # window's offset from the corner into their size.
        subprocess.run(["xdotool", "windowmove", "--sync", self.window, "0", "0"], check=True)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True)
        wait_for(lambda: self.focused() is not None, "a focused object")

    def x_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def nodes(self):
        """Every object under the window, with its role name and name, in tree order."""
        found = []

        def walk(node):
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is None:
                    continue
                found.append(child)
                walk(child)
        walk(self.root)
        return found

    def shown(self):
        return [(n.getRoleName(), n.name) for n in self.nodes()
                if n.getState().contains(pyatspi.STATE_SHOWING)]

    def focused(self):
        for node in self.nodes():
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        return None

    def focused_name(self):
        node = self.focused()
        return node.name if node else None

    def screen(self):
        """The name of the screen shown: the panel under the window."""
        panels = [name for role, name in self.shown() if role == "panel"]
        return panels[0] if panels else None

    def stored(self, key):
        with sqlite3.connect("file:" + os.path.join(self.data_dir, "progress.sqlite") + "?mode=ro", uri=True) as db:
            row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
        return row[0] if row else None

    def setting(self, key):
        with sqlite3.connect("file:" + os.path.join(self.data_dir, "progress.sqlite") + "?mode=ro", uri=True) as db:
            row = db.execute("SELECT value FROM settings WHERE key = ?", (key,)).fetchone()
        return row[0] if row else None


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app.getChildAtIndex(0)
        except GLib.Error:
            continue
    return None


def wait_for(probe, what, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        pump()
        value = probe()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError("no " + what + " within %d s" % seconds)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


# ---- keys ------------------------------------------------------------------

def press(*keys):
    """Each key (an X keysym name, "shift+Tab" for a chord) down, held, up."""
    for key in keys:
        parts = key.split("+")
        for part in parts:
            subprocess.run(["xdotool", "keydown", part], check=True)
        time.sleep(HOLD)
        for part in reversed(parts):
            subprocess.run(["xdotool", "keyup", part], check=True)
        time.sleep(SETTLE)
    pump()


def tab_until(app, name, limit=40):
    """Tabs until the focused object bears the name (a regular expression)."""
    for _ in range(limit):
        if re.fullmatch(name, app.focused_name() or ""):
            return
        press("Tab")
    raise AssertionError("Tab never reaches %r; last %r" % (name, app.focused_name()))


def tab_names(app, count, key="Tab"):
    """The names the focus goes to, one press at a time (each read once the focus has moved)."""
    names = []
    for _ in range(count):
        before = app.focused_name()
        press(key)
        try:
            wait_for(lambda: app.focused_name() != before, "a move", seconds=2)
        except AssertionError:
            pass  # a focus that stays put is what the caller sees
        names.append(app.focused_name())
    return names


class Events:
    """The objects that became shown or focused, as a screen reader is told of them."""
    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:showing",
                                               "object:state-changed:focused")

    def heard(self, event):
        try:
            if event.detail1:
                self.seen.append((event.source.getRoleName(), event.source.name))
        except GLib.Error:
            pass  # the object, or its app, is gone already

    def alerts(self):
        pump()
        return [name for role, name in self.seen if role == "alert"]


# ---- the board as the test reads it ----------------------------------------

def catalogue():
    rows = subprocess.run([SEKI, "--list-problems"], capture_output=True, text=True, check=True).stdout
    header, *lines = [line.split("\t") for line in rows.splitlines()]
    return [dict(zip(header, line)) for line in lines]


def problem_row(name):
    for row in catalogue():
        if row["name"] == name:
            return row
    raise AssertionError("no problem " + name)


# Each chapter's problems in order, from the app's own catalogue, so that the
# expected names follow a problem added to a chapter.
CHAPTERS = {}
for _row in catalogue():
    CHAPTERS.setdefault(_row["name"][0], []).append(_row["name"])


def board_size(problem):
    with open(os.path.join(SOURCE, "layouts", "problems", problem + ".sgf"), encoding="utf-8") as sgf:
        size = re.search(r"SZ\[(\d+)\]", sgf.read())
    return int(size.group(1)) if size else 19


def answer_points(problem):
    """The points whose touch runs a right answer, from the app's own touch map."""
    dump = subprocess.run([SEKI, "--screen", problem, "--dump-screen"], capture_output=True, text=True,
                          check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    return [entry["name"][len("point "):] for entry in json.loads(dump)
            if entry.get("kind") == "touch target" and entry.get("operation", "").endswith("True")]


def go_name(sgf_point, size):
    """An SGF point ("fe") as Go players write it ("F5" on a 9x9 board)."""
    return COLUMNS[ord(sgf_point[0]) - 97] + str(size - (ord(sgf_point[1]) - 97))


def cursor_at(app):
    """The board cursor's point from its accessible name: ("F", 5, "black stone")."""
    match = re.fullmatch(r"([A-HJ-T])(\d+), (.*)", app.focused_name() or "")
    if not match:
        raise AssertionError("the focus is not on a board point: %r" % app.focused_name())
    return match.group(1), int(match.group(2)), match.group(3)


def move_cursor_to(app, point):
    column, row = point[0], int(point[1:])
    at_column, at_row, _ = cursor_at(app)
    right = COLUMNS.index(column) - COLUMNS.index(at_column)
    up = row - at_row
    press(*(["Right"] * right if right > 0 else ["Left"] * -right))
    press(*(["Up"] * up if up > 0 else ["Down"] * -up))
    wait_for(lambda: cursor_at(app)[:2] == (column, row), "the cursor on %s, at %s" % (point, cursor_at(app)))


# ---- the checks --------------------------------------------------------------

# What a screen reader finds on each screen: (role, name) entries that must
# be there (shown, or reached by scrolling). A name may be a regular expression.
TREES = {
    "Main": [
        ("panel", "Seki, Go problems for beginners"),
        ("check box", "Sound effects, off"),
        ("check box", "Board coordinates, off"),
        ("check box", "Review missed problems, on"),
        ("push button", "Continue: Capture, problem 1"),
        ("push button", "Your progress"),
        ("push button", f"Chapter A, Capture, 0 of {len(CHAPTERS['A'])} solved"),
        ("push button", f"Chapter X, Fill the liberties, 0 of {len(CHAPTERS['X'])} solved"),
        ("push button", "Your problems"),
        ("link", "Ad: .*, get it on the store for Android"),
        ("link", "Shogi Quest, on Android"),
    ],
    "Library": [
        ("panel", "Your problems"),
        ("push button", "Back to Main"),
        ("label", r"No problems yet: add a problem file \(SGF\) or a folder of them\."),
        ("push button", "Add problems…"),
        ("push button", "Add a folder…"),
    ],
    "Menu A": [
        ("panel", "Chapter A, Capture"),
        ("push button", "Back to Main"),
        ("label", f"Complete : 0/{len(CHAPTERS['A'])}"),
        ("push button", "Problem 1, AAA"),
        ("push button", f"Problem {len(CHAPTERS['A'])}, {CHAPTERS['A'][-1]}"),
        ("push button", "Reset chapter A"),
    ],
    "AAA": [
        ("panel", "Problem 1, AAA"),
        ("label", "Black to play.*"),
        ("panel", "Board"),
        ("table cell", r"[A-HJ-T]\d+, (empty|black stone|white stone)(, marked)?"),
        ("push button", "Previous Question"),
        ("push button", "Back to Main"),
        ("push button", "Solve again"),
        ("push button", "Next Question"),
    ],
    "Progress": [
        ("panel", "Your progress"),
        ("label", "Days in a row with a problem solved: 0"),
        ("label", f"Chapter A, Capture: 0 of {len(CHAPTERS['A'])} solved, 0 at the first try"),
        ("label", r"Practice, Capture: 0 of \d+ solved, 0 at the first try"),
        ("label", r".+: 0 solved"),
        ("push button", "Export progress"),
        ("push button", "Import progress"),
    ],
    "XAA": [
        ("panel", "Problem 1, XAA"),
        ("label", "Black to play. Fill every liberty.*"),
        ("table cell", "E5, white stone, marked"),
        ("push button", "Next Question"),
    ],
    "OAA": [
        ("panel", "Problem 1, OAA"),
        ("label", "Count the liberties.*"),
        ("text", "Black"),
        ("text", "White"),
        ("push button", "Check"),
    ],
}

# The first stops of Tab from a screen's start, in reading order.
TAB_ORDERS = {
    "Main": ["Sound effects, off", "Continue: Capture, problem 1", "Your progress",
             f"Chapter A, Capture, 0 of {len(CHAPTERS['A'])} solved", f"Chapter B, Escape, 0 of {len(CHAPTERS['B'])} solved"],
    "Menu A": ["Back to Main", "How it works, the lesson of chapter A", "More practice for chapter A", "Problem 1, AAA"],
    "OAA": [r"[A-HJ-T]\d+, .*", "Black", "White", "Check", "Previous Question", "Back to Main"],
}


def has(entries, role, name):
    return any(r == role and re.fullmatch(name, n or "") for r, n in entries)


def check_trees(data):
    for screen, expected in TREES.items():
        with App(screen, data) as app:
            press("Tab")  # the board's cursor enters the tree once it can be reached
            entries = [(n.getRoleName(), n.name) for n in app.nodes()]
            missing = [e for e in expected if not has(entries, *e)]
            assert not missing, "%s lacks %s; it shows %s" % (screen, missing, entries)
            if screen == "Main":
                write_tree(app)


def check_store_notice(data):
    """Main's line about an unreadable progress file is a message a screen reader reads."""
    with open(os.path.join(data, "progress.sqlite"), "wb") as damaged:
        damaged.write(b"no database" * 100)
    with App("Main", data) as app:
        entries = app.shown()
        assert has(entries, "alert", "Seki could not read its progress file.*"), entries


def check_tab_order(data):
    for screen, order in TAB_ORDERS.items():
        with App(screen, data) as app:
            forward = tab_names(app, len(order))
            for want, got in zip(order, forward):
                assert re.fullmatch(want, got or ""), "%s: Tab order %s, wanted %s" % (screen, forward, order)
            back = tab_names(app, len(order) - 1, "shift+Tab")
            assert back == list(reversed(forward[:-1])), "%s: Shift+Tab goes %s after %s" % (screen, back, forward)


def check_single_point_by_keyboard(data):
    """Main -> chapter A -> AAA, solved with the keys alone; the store and the count follow."""
    events = Events()
    size = board_size("AAA")
    answer = go_name(answer_points("AAA")[0], size)
    with App("Main", data) as app:
        tab_until(app, "Chapter A, .*")
        press("Return")
        wait_for(lambda: app.screen() == "Chapter A, Capture", "Menu A")
        tab_until(app, "Problem 1, AAA")
        press("space")
        wait_for(lambda: app.screen() == "Problem 1, AAA", "AAA")
        # Opened by keyboard, the screen gives the board the focus.
        # The cursor stops at the shown area's edges instead of wrapping.
        press(*["Left"] * (size + 1))
        press(*["Up"] * (size + 1))
        corner = cursor_at(app)
        press("Left", "Up")
        assert cursor_at(app) == corner, (cursor_at(app), corner)
        # A wrong point first (the corner, or its neighbour when the corner is
        # the answer): the message says so, and nothing is stored.
        if corner[0] + str(corner[1]) == answer:
            press("Right")
        press("Return")
        wait_for(lambda: "Try to think it through again~!" in events.alerts(), "wrong-answer alert")
        assert app.stored("aaa") in (None, 0)
        move_cursor_to(app, answer)
        # The first press takes the refutation away and plays nothing; the next one plays.
        press("Return")
        wait_for(lambda: cursor_at(app)[2] == "empty", "the refutation taken away, on %s" % app.focused_name())
        assert app.stored("aaa") in (None, 0), app.stored("aaa")
        press("Return")
        wait_for(lambda: "That’s correct~!" in events.alerts(), "right-answer alert")
        wait_for(lambda: cursor_at(app)[2] == "black stone", "the stone played, on %s" % app.focused_name())
        assert app.stored("aaa") == 1, app.stored("aaa")
        tab_until(app, "Back to Main")
        press("Return")
        wait_for(lambda: app.screen() == "Seki, Go problems for beginners", "Main")
        tab_until(app, f"Chapter A, Capture, 1 of {len(CHAPTERS['A'])} solved")
        press("Return")
        wait_for(lambda: app.screen() == "Chapter A, Capture", "Menu A")
        tab_until(app, "Problem 1, AAA, solved")


def check_multi_point_by_keyboard(data):
    size = board_size("XAA")
    points = [go_name(p, size) for p in answer_points("XAA")]
    assert len(points) == 4, points
    with App("XAA", data) as app:
        press("Tab")
        for point in points:
            assert app.stored("xaa") in (None, 0), "solved before its last point"
            move_cursor_to(app, point)
            press("space")
            wait_for(lambda: cursor_at(app)[2] == "black stone", "a stone on %s" % app.focused_name())
        wait_for(lambda: app.stored("xaa") == 1, "xaa stored as solved")


def check_counting_by_keyboard(data):
    row = problem_row("OAA")
    black, white = re.fullmatch(r"B=(\S+),W=(\S+)", row["expected"]).groups()
    events = Events()
    with App("OAA", data) as app:
        tab_until(app, "Black")
        press(*black)
        # Keys typed into a box stay there: the arrows move no board cursor.
        press("Left", "Right")
        text = app.focused().queryText()
        assert text.getText(0, -1) == black, text.getText(0, -1)
        press("Tab")
        assert app.focused_name() == "White", app.focused_name()
        press(*white)
        press("Return")  # Enter in a box runs the check
        wait_for(lambda: "That’s correct~!" in events.alerts(), "right-answer alert")
        wait_for(lambda: app.stored(row["key"]) == 1, "oaa stored as solved")


def check_escape_is_back_only_on_android(data):
    """Escape typed into a box: nothing on a desktop; with --android the back key."""
    for android in (False, True):
        with App("OAA", data, *(["--android"] if android else [])) as app:
            tab_until(app, "Black")
            press("1")
            assert app.focused().queryText().getText(0, -1) == "1"
            press("Escape")
            if not android:
                time.sleep(0.3)
                assert app.screen() == "Problem 1, OAA", app.screen()
                continue
            wait_for(lambda: app.screen() == "Seki, Go problems for beginners", "Main after Escape")


def check_reset_confirmation(data):
    with App("Menu A", data) as app:
        tab_until(app, "Reset chapter A")
        press("Return")
        # The question keeps the keyboard: its two choices, Cancel first.
        assert app.focused_name() == "Cancel", app.focused_name()
        assert tab_names(app, 3) == ["Reset", "Cancel", "Reset"]
        press("shift+Tab", "Return")
        assert app.focused_name() == "Reset chapter A", app.focused_name()


def check_interstitial_by_keyboard(data):
    """Leaving a menu shows the interstitial: its close button has the focus, and Enter closes it."""
    with App("Menu A", data) as app:
        time.sleep(0.5)  # the interstitial loads while the menu shows
        tab_until(app, "Back to Main")
        press("Return")
        wait_for(lambda: app.focused_name() == "Close the ad", "the ad's close button focused")
        assert tab_names(app, 2) == ["Get it on the store for Android", "Close the ad"]
        press("Return")
        wait_for(lambda: app.screen() == "Seki, Go problems for beginners", "Main after the ad")


def check_continue_and_review_by_keyboard(data):
    """After a restart on a folder with history, Continue and Review open their problems from the keyboard."""
    with App("Main", data):
        pass  # the tables made
    now_ms = int(time.time() * 1000)
    with sqlite3.connect(os.path.join(data, "progress.sqlite")) as db:
        db.execute("INSERT INTO prefs(key, value) VALUES('aac', 1)")
        db.execute("INSERT INTO attempts(problem, started_ms, first_right, wrong_touches, solved) "
                   "VALUES('aac', ?, 1, 0, 1)", (now_ms - 86400000,))
        db.execute("INSERT INTO review(problem, box, due_ms) VALUES('aab', 1, ?)", (now_ms - 3600000,))
    with App("Main", data) as app:
        tab_until(app, "Continue: Capture, problem 4")
        press("Return")
        wait_for(lambda: app.screen() == "Problem 4, AAD", "AAD from Continue; on %s" % app.screen())
    with App("Main", data) as app:
        tab_until(app, "Review: 1 due")
        press("space")
        wait_for(lambda: app.screen() == "Problem 2, AAB", "AAB from Review; on %s" % app.screen())


def check_switches(data):
    """Both switches on Main turn with Space, keep the focus and are stored; the coordinates show on the board."""
    with App("Main", data) as app:
        # The sound is one of the course's keys; the coordinates are the app's own setting.
        for name, stored in (("Sound effects", lambda: app.stored("Sound") == 1),
                             ("Board coordinates", lambda: app.setting("coordinates") == "on")):
            tab_until(app, name + ", off")
            press("space")
            wait_for(lambda: app.focused_name() == name + ", on", "%s on, focused; at %s" % (name, app.focused_name()))
            assert stored(), name
    dump = subprocess.run([SEKI, "--data-dir", data, "--screen", "AAA", "--dump-screen"], capture_output=True,
                          text=True, check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    labels = [e for e in json.loads(dump) if e["name"] == "BoardCoordinates.Coordinates"]
    assert labels and labels[0]["visible"], labels


def check_screenshots(data):
    """The focus ring on a tile, on a switch scrolled into view and on a count box, and the board cursor on AAA
    (coordinates on), for a person to look at."""
    with App("Main", data) as app:
        tab_until(app, "Chapter A, .*")
        screenshot(app, "focus-ring.png")
        tab_until(app, "Board coordinates, off")
        screenshot(app, "focus-ring-switch.png")
        press("space")
    with App("OAA", data) as app:
        tab_until(app, "Black")
        screenshot(app, "focus-ring-entry.png")
    with App("AAA", data) as app:
        press("Tab", "Left")
        screenshot(app, "board-cursor.png")


def check_stepped_line(data):
    """GAA's ladder, solved with the keys: its line paused, numbered and stepped back and forth with the arrow
    keys from the line's buttons (the board's cursor keeps its own arrows); stepped-line.png is the board then."""
    size = board_size("GAA")
    answer = go_name(answer_points("GAA")[0], size)
    with App("GAA", data) as app:
        press("Tab")
        move_cursor_to(app, answer)
        press("Return")
        wait_for(lambda: app.stored("gaa") == 1, "gaa stored as solved")
        tab_until(app, "Pause the line|Play the line")
        if app.focused_name() == "Pause the line":
            press("space")
        wait_for(lambda: app.focused_name() == "Play the line", "the line paused")
        tab_until(app, "Move numbers, off")
        press("space")
        wait_for(lambda: app.focused_name() == "Move numbers, on", "the move numbers on")
        step = lambda: next((n.name for n in app.nodes() if re.fullmatch(r"Move \d+ of \d+", n.name or "")), None)
        press(*["Left"] * 16)
        wait_for(lambda: step() and step().startswith("Move 0 of "), "the line stepped back to its start: %s" % step())
        press(*["Right"] * 5)
        wait_for(lambda: step() and step().startswith("Move 5 of "), "five moves stepped forward: %s" % step())
        assert app.focused_name() == "Move numbers, on", "the arrows moved the focus: %s" % app.focused_name()
        screenshot(app, "stepped-line.png")


def check_lesson_by_keyboard(data):
    """Chapter K's lesson, reached from its menu by the keys: offered there before the first problem, its line
    played to the end, where the screen reader hears why; stepped back with Left. Then three lessons at their
    lines' ends for a person to look at (lesson-K.png, lesson-G.png, lesson-N.png)."""
    step = lambda app: next((n.name for n in app.nodes() if re.fullmatch(r"Move \d+ of \d+", n.name or "")), None)
    caption = "White takes the stone, and Black recaptures all five at the same point."
    with App("Menu K", data) as app:
        assert ("label", "New here? See how it works before the first problem.") in app.shown(), app.shown()
        tab_until(app, "How it works, the lesson of chapter K")
        press("Return")
        wait_for(lambda: app.screen() == "Lesson K, Snapback", "the lesson's screen: %s" % app.screen())
        wait_for(lambda: step(app) == "Move 3 of 3", "the line played to its end: %s" % step(app))
        wait_for(lambda: any(name == caption for _, name in app.shown()), "why the line ends, read out")
        press("Left")
        wait_for(lambda: step(app) == "Move 2 of 3", "a step back with Left: %s" % step(app))
        assert not any(name == caption for _, name in app.shown()), "the caption stays before the line's end"
        screenshot(app, "lesson-step.png")
    with App("Menu K", data) as app:
        assert ("label", "New here? See how it works before the first problem.") not in app.shown(), "offered twice"
    for letter, moves in (("K", 3), ("G", 15), ("N", 3)):
        with App("Lesson " + letter, data) as app:
            wait_for(lambda: step(app) == "Move %d of %d" % (moves, moves), "lesson %s played out" % letter, 20)
            screenshot(app, "lesson-%s.png" % letter)


def check_focus_ring(data):
    """The ring goes round the focused tile only, and moves with the focus."""
    with App("Main", data) as app:
        tab_until(app, "Chapter A, .*")
        a = extents(app.focused())
        assert ring_pixels(app, a) > a[2] + a[3], "no focus ring round Chapter A"
        press("Tab")
        assert re.fullmatch("Chapter B, .*", app.focused_name() or ""), app.focused_name()
        b = extents(app.focused())
        assert ring_pixels(app, b) > b[2] + b[3], "the focus ring did not move to Chapter B"
        assert ring_pixels(app, a) < 10, "a focus ring stays round Chapter A"


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return (e.x, e.y, e.width, e.height)


def ring_pixels(app, rect, margin=5):
    """How many pixels in the focus ring's colour lie within `margin` of the rectangle."""
    x, y, w, h = rect
    path = os.path.join(OUT, "ring-probe.png")
    subprocess.run(["import", "-window", app.window, path], check=True)
    count = subprocess.run(
        ["convert", path, "-crop", "%dx%d+%d+%d" % (w + 2 * margin, h + 2 * margin, x - margin, y - margin), "+repage",
         "-fuzz", "12%", "-fill", "#ff00ff", "-opaque", FOCUS_COLOUR, "-fuzz", "0", "-fill", "white", "+opaque",
         "#ff00ff", "-fill", "black", "-opaque", "#ff00ff", "-format", "%[fx:round((1-mean)*w*h)]", "info:"],
        check=True, capture_output=True, text=True).stdout
    return int(count)


def screenshot(app, name):
    path = os.path.join(OUT, name)
    subprocess.run(["import", "-window", app.window, path], check=True)
    print("screenshot: " + path)


def write_tree(app):
    """The accessible tree under the window, as the test saw it; "(not showing)" marks what is hidden or scrolled out of view."""
    lines = ["%s: %s" % (app.root.getRoleName(), app.root.name)]

    def walk(node, depth):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            shown = child.getState().contains(pyatspi.STATE_SHOWING)
            lines.append("  " * depth + "%s: %s%s" % (child.getRoleName(), child.name, "" if shown else "  (not showing)"))
            walk(child, depth + 1)
    walk(app.root, 1)
    with open(os.path.join(OUT, "main-tree.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


CHECKS = [check_trees, check_store_notice, check_tab_order, check_single_point_by_keyboard, check_multi_point_by_keyboard,
          check_counting_by_keyboard, check_escape_is_back_only_on_android, check_reset_confirmation,
          check_interstitial_by_keyboard, check_continue_and_review_by_keyboard, check_switches, check_focus_ring,
          check_screenshots, check_stepped_line, check_lesson_by_keyboard]


def main():
    os.makedirs(OUT, exist_ok=True)
    # The session bus starts the accessibility bus (at-spi2-core) on the first
    # question; the apps are started only once its registry answers.
    wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None, "accessibility registry")
    passed = failed = 0
    only = os.environ.get("SEKI_A11Y_ONLY")
    for check in CHECKS:
        if only and only not in check.__name__:
            continue
        with tempfile.TemporaryDirectory(prefix="seki-a11y-") as data:
            try:
                check(data)
                passed += 1
                print("ok   " + check.__name__)
            except Exception:  # one check's failure is reported and the others still run
                failed += 1
                print("FAIL " + check.__name__)
                traceback.print_exc()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

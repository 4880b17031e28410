"""Reads the editor's windows as a screen reader does, through AT-SPI, and counts per window the
controls without a name and those sharing one.

leser.py EDITOR SAMPLES: opens each sample in its own run of the editor; for the profile also
the add and edit car dialogs; and without a file, the windows of the Help menu. Fails when a window has an unnamed control or a name twice, when
it shows another number of controls than it has, or when the background panel is announced by
its form's name."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

# What a user reads or works; a list's items belong to the list.
STEUERROLLEN = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
}

# The sample, its window's controls, and the dialogs opened from it: button, dialog, controls.
FAELLE = [
    ("brevanto.trk", 42, []),
    ("replay.rpl", 50, []),
    ("3Ace.sav", 15, [("New...", 8), ("Edit...", 7)]),
    ("roadster.sim", 21, []),
]

# The Help menu's windows: menu, item, the window's controls.
MENUFENSTER = [
    ("Help", "Concise", 2),
    ("Help", "Info...", 1),
]

WARTEZEIT = 30


def warten(bedingung, was):
    ende = time.monotonic() + WARTEZEIT
    while time.monotonic() < ende:
        try:
            ergebnis = bedingung()
        except Exception:  # the tree changes under the walk while windows open
            ergebnis = None
        if ergebnis:
            return ergebnis
        time.sleep(0.2)
    raise RuntimeError("gave up waiting for " + was)


def kinder(objekt):
    for i in range(objekt.childCount):
        kind = objekt.getChildAtIndex(i)
        if kind is not None:
            yield kind


def alle(objekt):
    """The objects on screen below `objekt`; a control's parts belong to it."""
    if not objekt.getState().contains(pyatspi.STATE_VISIBLE):
        return
    yield objekt
    if objekt.getRole() in STEUERROLLEN:
        return
    for kind in kinder(objekt):
        yield from alle(kind)


def programm(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in kinder(desktop):
        if app.get_process_id() == pid:
            return app
    return None


def suchen(wurzel, rolle, name):
    for o in alle(wurzel):
        if o.getRole() == rolle and o.name == name:
            return o
    return None


def menupunkt(wurzel, menuname, name):
    """An item of a menu of the menu bar; the menu need not be open."""
    for o in alle(wurzel):
        if o.getRole() == pyatspi.ROLE_MENU_ITEM and o.name == menuname:
            for popup in kinder(o):
                for punkt in kinder(popup):
                    if punkt.getRole() == pyatspi.ROLE_MENU_ITEM and punkt.name == name:
                        return punkt
    return None


def zaehlen(titel, fenster, erwartet):
    steuer = [o for o in alle(fenster) if o.getRole() in STEUERROLLEN]
    namen = [o.name for o in steuer]
    ohne = [o for o in steuer if not o.name]
    doppelt = sorted({n for n in namen if n and namen.count(n) > 1})
    print(f"{titel}: {len(steuer)} controls, {len(ohne)} without a name, "
          f"{sum(namen.count(n) for n in doppelt)} sharing one")
    fehler = []
    if ohne:
        fehler.append(f"{titel}: without a name: " +
                      ", ".join(o.getRoleName() for o in ohne))
    if doppelt:
        fehler.append(f"{titel}: named more than once: " + ", ".join(doppelt))
    if len(steuer) != erwartet:
        fehler.append(f"{titel}: {len(steuer)} controls, not {erwartet}")
    return fehler


def druecken(knopf):
    aktion = knopf.queryAction()
    nummer = next((i for i in range(aktion.nActions)
                   if aktion.getName(i).lower() in ("press", "click")), 0)
    try:
        aktion.doAction(nummer)
    except GLib.Error:
        # A menu item answers only once the window it opens has closed; the call gives up
        # waiting, and the window is open meanwhile.
        pass


def dialog(app):
    for fenster in kinder(app):
        if fenster.getRole() == pyatspi.ROLE_DIALOG:
            return fenster
    return None


def dialogLesen(app, titel, anzahl, schliessen):
    offen = warten(lambda: dialog(app), "the window of " + titel)
    warten(lambda: sum(1 for o in alle(offen) if o.getRole() in STEUERROLLEN) >= anzahl,
           "the controls of the window of " + titel)
    fehler = zaehlen(f"{titel} {offen.name}", offen, anzahl)
    druecken(warten(lambda: suchen(offen, pyatspi.ROLE_PUSH_BUTTON, schliessen), schliessen))
    warten(lambda: dialog(app) is None, "the window of " + titel + " to close")
    return fehler


def beenden(app, lauf, wer):
    """Ends the run through File > Exit, as a user does, answering No to "Save Changes?", so the
    sanitizers report what it leaked at its end: a run that is killed reports nothing."""
    def geendet():
        if lauf.poll() is not None:
            return True
        for fenster in kinder(app):
            if fenster.getRole() == pyatspi.ROLE_ALERT and fenster.name == "Save Changes?":
                nein = suchen(fenster, pyatspi.ROLE_PUSH_BUTTON, "No")
                if nein:
                    druecken(nein)
        return False
    try:
        druecken(warten(lambda: menupunkt(app, "File", "Exit"), "the menu item File, Exit"))
        warten(geendet, "the editor to end")
    except RuntimeError as grund:
        return [f"{wer}: {grund}"]
    if lauf.returncode != 0:
        return [f"{wer}: the editor ended with status {lauf.returncode}: a sanitizer's report "
                "is above"]
    return []


def menuLesen(editor):
    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    lauf = subprocess.Popen([editor], env=umgebung)
    fehler = []
    try:
        app = warten(lambda: programm(lauf.pid), "the editor on the accessibility bus")
        # A menu item's press returns only when its window closes: wait less long for it.
        Atspi.set_timeout(2000, 2000)
        for menuname, eintrag, anzahl in MENUFENSTER:
            druecken(warten(lambda: menupunkt(app, menuname, eintrag),
                            f"the menu item {menuname}, {eintrag}"))
            fehler += dialogLesen(app, f"{menuname}, {eintrag}", anzahl, "OK")
        fehler += beenden(app, lauf, "the Help menu")
    finally:
        if lauf.poll() is None:
            lauf.kill()
            lauf.wait()
    return fehler


def lesen(editor, probe, erwartet, dialoge):
    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    lauf = subprocess.Popen([editor, probe], env=umgebung)
    fehler = []
    try:
        name = os.path.basename(probe)
        app = warten(lambda: programm(lauf.pid), "the editor on the accessibility bus")
        fenster = warten(lambda: suchen(app, pyatspi.ROLE_INTERNAL_FRAME, name) or
                         suchen(app, pyatspi.ROLE_FRAME, name), "the window of " + name)
        # Filled once its boxes are named.
        warten(lambda: sum(1 for o in alle(fenster) if o.getRole() in STEUERROLLEN) >= erwartet,
               "the controls of " + name)
        fehler += zaehlen(name, fenster, erwartet)
        if not suchen(app, pyatspi.ROLE_INTERNAL_FRAME, "Credits") and \
                not suchen(app, pyatspi.ROLE_FRAME, "Credits"):
            fehler.append("the background panel is not announced as Credits")
        if any(o.name == "Hintergrund" for o in alle(app)):
            fehler.append("something is announced by the form name Hintergrund")
        for knopfname, anzahl in dialoge:
            knopf = warten(lambda: suchen(fenster, pyatspi.ROLE_PUSH_BUTTON, knopfname),
                           "the button " + knopfname)
            druecken(knopf)
            fehler += dialogLesen(app, f"{name}, {knopfname}", anzahl, "Cancel")
        fehler += beenden(app, lauf, name)
    finally:
        if lauf.poll() is None:
            lauf.kill()
            lauf.wait()
    return fehler


def main():
    editor, proben = sys.argv[1], sys.argv[2]
    fehler = []
    for probe, erwartet, dialoge in FAELLE:
        try:
            fehler += lesen(editor, os.path.join(proben, probe), erwartet, dialoge)
        except RuntimeError as grund:
            fehler.append(f"{probe}: {grund}")
    try:
        fehler += menuLesen(editor)
    except RuntimeError as grund:
        fehler.append(f"the Help menu: {grund}")
    for f in fehler:
        print("FAIL: " + f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())

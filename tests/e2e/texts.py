# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
"""The texts a player reads, for the end-to-end tests.

  texts.py shows PID CAPTION TEXT
      succeeds once the window CAPTION of process PID holds a label or a
      button that reads TEXT, as a screen reader finds them (AT-SPI), and
      fails after five seconds, printing what it holds
  texts.py holds PID CAPTION ROLE NAME
      the same for the window itself, or a thing in it that is on the
      screen, of ROLE as AT-SPI names it ("frame", "image") called NAME
  texts.py lacks PID CAPTION ROLE NAME
      succeeds when the window holds no such thing on the screen now
  texts.py described PID CAPTION TEXT
      the same for the window's description
  texts.py description PID CAPTION
      prints the window's description as it is now, and fails when there
      is no such window
  texts.py unnamed PID CAPTION
      succeeds once everything in the window has a name, and fails after
      five seconds, printing the roles of those that have none
  texts.py press PID CAPTION NAME
      presses the button NAME in the window as a screen reader does, by
      its action, also one that is off the screen
  texts.py listen FILE
      writes "listening" to FILE once it is registered for changes of
      names, as a screen reader is, then a line "PID<TAB>ROLE<TAB>NAME" for
      each change it hears, until it is ended
  texts.py spoken LOG
      prints each line that Orca's debug LOG says it spoke, one a line
  texts.py ts FILE CONTEXT SOURCE
      prints the translation in the .ts FILE of the text of CONTEXT that
      is SOURCE, or else the one that begins with it
  texts.py source FILE CONTEXT SOURCE
      the same for the Japanese text itself
"""
import re
import sys
import time
import xml.etree.ElementTree as ElementTree


def atspi():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    return Atspi


def windows_of(pid, caption):
    desktop = atspi().get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_process_id() != pid:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and window.get_name() == caption:
                yield window


def everything_in(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from everything_in(child)


def texts_of(pid, caption):
    Atspi = atspi()
    return [child.get_name() for window in windows_of(pid, caption) for child in everything_in(window)
            if child.get_role() in (Atspi.Role.LABEL, Atspi.Role.PUSH_BUTTON) and child.get_name()]


def things_of(pid, caption):
    """(role, name) of each window of that caption and what is on the screen in it."""
    showing = atspi().StateType.SHOWING
    found = []
    for window in windows_of(pid, caption):
        found.append((window.get_role_name(), window.get_name()))
        found += [(child.get_role_name(), child.get_name()) for child in everything_in(window)
                  if child.get_state_set().contains(showing)]
    return found


def wait_for(look, holds, describe):
    found = None
    for _ in range(50):
        found = look()
        if holds(found):
            return 0
        time.sleep(0.1)
    print(describe(found), file=sys.stderr)
    return 1


def shows(pid, caption, text):
    return wait_for(lambda: texts_of(pid, caption), lambda found: text in found,
                    lambda found: f"{caption!r} shows {found!r}, not {text!r}")


def holds(pid, caption, role, name):
    return wait_for(lambda: things_of(pid, caption), lambda found: (role, name) in found,
                    lambda found: f"{caption!r} holds {found!r}, not {(role, name)!r}")


def lacks(pid, caption, role, name):
    found = things_of(pid, caption)
    if (role, name) in found:
        print(f"{caption!r} still holds {(role, name)!r}", file=sys.stderr)
        return 1
    return 0


def described(pid, caption, text):
    return wait_for(lambda: [w.get_description() for w in windows_of(pid, caption)],
                    lambda found: text in found,
                    lambda found: f"{caption!r} is described as {found!r}, not {text!r}")


def description(pid, caption):
    found = [w.get_description() for w in windows_of(pid, caption)]
    for text in found:
        print(text)
    return 0 if found else 1


def unnamed(pid, caption):
    return wait_for(lambda: [child.get_role_name() for window in windows_of(pid, caption)
                             for child in everything_in(window) if not child.get_name()],
                    lambda found: not found,
                    lambda found: f"{caption!r} holds things without a name: {found!r}")


def press(pid, caption, name):
    Atspi = atspi()
    for window in windows_of(pid, caption):
        for child in everything_in(window):
            if child.get_role() == Atspi.Role.PUSH_BUTTON and child.get_name() == name:
                for i in range(child.get_n_actions()):
                    if child.get_action_name(i) == "Press":
                        return 0 if child.do_action(i) else 1
    print(f"{caption!r} has no button {name!r} to press", file=sys.stderr)
    return 1


def listen(path):
    Atspi = atspi()
    out = open(path, "a", buffering=1, encoding="utf-8")

    def heard(event):
        source = event.source
        out.write(f"{source.get_process_id()}\t{source.get_role_name()}\t{source.get_name()}\n")

    listener = Atspi.EventListener.new(heard)
    listener.register("object:property-change:accessible-name")
    out.write("listening\n")
    Atspi.event_main()


# Orca's debug log has a line "SPEECH OUTPUT: 'TEXT'" for each utterance,
# followed by the voice it would use, if any.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\s*(?:\{.*\}|voice=.*|ACSS.*))?$")


def spoken(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in log:
            found = SPOKEN.search(line.rstrip("\r\n"))
            if found:
                print(found.group(1))
    return 0


def translation(path, context, source, part="translation"):
    messages = [m for c in ElementTree.parse(path).getroot().iter("context") if c.findtext("name") == context
                for m in c.iter("message")]
    found = ([m for m in messages if m.findtext("source") == source]
             or [m for m in messages if m.findtext("source").startswith(source)])
    if len(found) != 1:
        sys.exit(f"{len(found)} texts of {context} begin with {source!r}")
    sys.stdout.write(found[0].findtext(part))
    return 0


if __name__ == "__main__":
    verb, args = sys.argv[1], sys.argv[2:]
    if verb == "listen":
        listen(args[0])
    elif verb == "spoken":
        sys.exit(spoken(args[0]))
    elif verb == "ts":
        sys.exit(translation(*args[:3]))
    elif verb == "source":
        sys.exit(translation(*args[:3], part="source"))
    else:
        verbs = {"shows": shows, "holds": holds, "lacks": lacks, "described": described,
                 "description": description, "unnamed": unnamed, "press": press}
        sys.exit(verbs[verb](int(args[0]), *args[1:]))

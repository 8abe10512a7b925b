"""The texts a player reads, for the end-to-end tests.

  texts.py shows PID CAPTION TEXT
      succeeds once the window CAPTION of process PID holds a label or a
      button that reads TEXT, as a screen reader finds them (AT-SPI), and
      fails after five seconds, printing what it holds
  texts.py ts FILE CONTEXT SOURCE
      prints the translation in the .ts FILE of the text of CONTEXT that
      is SOURCE, or else the one that begins with it
"""
import sys
import time
import xml.etree.ElementTree as ElementTree


def texts_of(pid, caption):
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    found = []

    def walk(node):
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is None:
                continue
            if child.get_role() in (Atspi.Role.LABEL, Atspi.Role.PUSH_BUTTON) and child.get_name():
                found.append(child.get_name())
            walk(child)

    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_process_id() != pid:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and window.get_name() == caption:
                walk(window)
    return found


def shows(pid, caption, text):
    found = []
    for _ in range(50):
        found = texts_of(pid, caption)
        if text in found:
            return 0
        time.sleep(0.1)
    print(f"{caption!r} shows {found!r}, not {text!r}", file=sys.stderr)
    return 1


def translation(path, context, source):
    messages = [m for c in ElementTree.parse(path).getroot().iter("context") if c.findtext("name") == context
                for m in c.iter("message")]
    found = ([m for m in messages if m.findtext("source") == source]
             or [m for m in messages if m.findtext("source").startswith(source)])
    if len(found) != 1:
        sys.exit(f"{len(found)} texts of {context} begin with {source!r}")
    sys.stdout.write(found[0].findtext("translation"))
    return 0


if __name__ == "__main__":
    if sys.argv[1] == "shows":
        sys.exit(shows(int(sys.argv[2]), sys.argv[3], sys.argv[4]))
    sys.exit(translation(*sys.argv[2:5]))

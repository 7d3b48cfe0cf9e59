#!/usr/bin/python3
# What the Orca screen reader says over the window, as a blind user hears it: under its own Xvfb
# with a window manager, Orca speaking through speech-dispatcher into a log. Keys go in through
# xdotool; after each key the test waits for what Orca should say to that key. Exit 77 when Orca
# or the tools it needs are missing.
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from atspi_support import GLib, application, check, children, failures, find_role, pyatspi, start_xvfb, wait_for







class Speech:
    """What Orca said, read from its debug file's speech lines."""

    def __init__(self, path):
        self.path = path
        self.read_to = 0

    def lines(self):
        try:
            with open(self.path, errors="replace") as file:
                return file.read().splitlines()
        except OSError:
            return []

    def said(self):
        return [m.group(1) for m in (re.search(r"SPEECH OUTPUT: '(.*)'\{", line) for line in self.lines()) if m]

    def mark(self):
        self.read_to = len(self.said())

    def since_mark(self):
        return self.said()[self.read_to:]

    def wait_until_quiet(self, quiet=0.5, seconds=5):
        """Until Orca has written nothing for `quiet` seconds: the events of a key are handled."""
        deadline = time.monotonic() + seconds
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            now = os.path.getsize(self.path) if os.path.exists(self.path) else 0
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.05)

    # Long enough for a loaded machine: a wait that is met ends at once.
    def wait_for_words(self, pattern, seconds=20):
        return wait_for(lambda: any(re.search(pattern, s) for s in self.since_mark()), seconds)


# What is said wrongly: the button's letters one by one, the status bar missing, a date cut short.
WRONG = ["S T A M P", "Status bar not found", "bad content"]


def steps(year):
    """Each key, what Orca is to say to it, and why. The focus starts in Directories."""
    return [
        (["Tab", "Tab"], r"^notes\.txt ", "the file list names its current item on focus"),
        (["Down"], r"^readme\.txt ", "moving in the list names the item"),
        (["Insert+KP_Enter", "Insert+KP_Enter"], r"Total 3 Files .*Selected 1 File .* free.*status ?bar",
         "the status bar command reads the status line"),
        (["Tab", "Tab", "Tab"], rf"^{year} selected", "a date field is read whole"),
        (["Home"], r".", "Home in the year field"),
        # Orca reads the move as a word's, the year, or, when it has not yet seen Control under
        # load, as a character's, the blank at the end; either way the program must answer.
        (["ctrl+Right"], rf"^({year}|blank)$", "the move to the end of a field is read, and the program goes on"),
        (["Tab"], r"Hr\. text", "the next field after reading the word"),
        (["Tab", "Tab", "Tab"], r"^PM check box (not )?checked", "the clock button says its half of the day"),
        (["space"], r"checked", "toggling the half of the day says so"),
        (["Tab", "Tab", "Tab"], r"^Stamp push button", "S T A M P is read as a word"),
    ]


def write_setup(root, speech_log):
    """speech-dispatcher that writes each utterance to `speech_log`, Orca without its first-run
    questions, and ALSA's null device."""
    config = os.path.join(root, "config")
    speechd = os.path.join(config, "speech-dispatcher")
    os.makedirs(os.path.join(speechd, "modules"))
    os.makedirs(os.path.join(root, "speechd-log"))
    with open(os.path.join(speechd, "speechd.conf"), "w") as file:
        file.write(f'LogDir "{root}/speechd-log"\nAudioOutputMethod "alsa"\n'
                   'AddModule "log" "sd_generic" "log.conf"\nDefaultModule "log"\nDefaultLanguage "en"\n')
    with open(os.path.join(speechd, "modules", "log.conf"), "w") as file:
        file.write(f'GenericExecuteSynth "printf \'%s\\\\n\' \\"$DATA\\" >> {speech_log}"\n'
                   'AddVoice "en" "MALE1" "default"\nGenericLanguage "en" "en" "utf-8"\n')
    with open(os.path.join(root, ".asoundrc"), "w") as file:
        file.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    prefs = os.path.join(root, "orca")
    os.makedirs(prefs)
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as file:
        file.write("import orca.debug\nif orca.debug.debugFile:\n"
                   "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
    general = {"keyboardLayout": 1, "orcaModifierKeys": ["Insert", "KP_Insert"], "enableKeyEcho": False,
               "enableEchoByCharacter": False, "enableEchoByWord": False, "enableBraille": False,
               "enableSpeech": True, "speechServerFactory": "speechdispatcherfactory",
               "verbalizePunctuationStyle": 1, "enableTutorialMessages": False}
    with open(os.path.join(prefs, "user-settings.conf"), "w") as file:
        json.dump({"general": general, "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                                            "keybindings": {}}}}, file)
    return config, prefs


def stop_speech_dispatcher(runtime):
    """Orca starts speech-dispatcher, which outlives it: ended by the pid it wrote."""
    try:
        with open(os.path.join(runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")) as file:
            os.kill(int(file.read().strip()), 15)
    except (OSError, ValueError):
        pass


def alone_env(root, env):
    """Orca finds every other Orca of this user on the machine by pgrep and its process name: it
    refuses to start beside one, and with --replace kills it (a user's own screen reader, another
    test's) and waits for it to go, forever where it lingers unreaped. This Orca, on a bus of its
    own, is shown no other, and keeps its interpreter's name, so that no other finds it."""
    tools = os.path.join(root, "bin")
    os.makedirs(tools, exist_ok=True)
    pgrep = os.path.join(tools, "pgrep")
    with open(pgrep, "w") as file:
        file.write("#!/bin/sh\nexit 1\n")
    os.chmod(pgrep, 0o755)
    with open(os.path.join(tools, "setproctitle.py"), "w") as file:
        file.write("def setproctitle(name):\n    pass\n")
    path = os.pathsep.join(p for p in (tools, env.get("PYTHONPATH")) if p)
    return dict(env, PATH=tools + os.pathsep + env.get("PATH", os.defpath), PYTHONPATH=path)


def key(display_env, *keys):
    for k in keys:
        if k.startswith("ctrl+"):
            # Control held down first, so that Orca sees the key as a word move and not a character's.
            command = ["keydown", "Control_L", "sleep", "0.1", "key", k[len("ctrl+"):], "keyup", "Control_L"]
        else:
            command = ["key", "--clearmodifiers", k]
        subprocess.run(["xdotool", *command], env=display_env, check=False)


def main():
    # Ended from outside (a timeout, the session bus going), the processes started here end too.
    for ending in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(ending, lambda number, frame: sys.exit(1))
    window_program = sys.argv[1]
    for tool in ("orca", "xdotool", "openbox", "speech-dispatcher"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            return 77
    if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_generic"):
        print("skipped: speech-dispatcher's generic module is not installed")
        return 77
    root = tempfile.mkdtemp(prefix="zarvo-orca-")
    runtime = os.path.join(root, "runtime")
    os.makedirs(runtime, mode=0o700)
    speech_log = os.path.join(root, "speech.log")
    debug_file = os.path.join(root, "orca-debug.out")
    config, prefs = write_setup(root, speech_log)
    work = os.path.join(root, "work")
    os.makedirs(os.path.join(work, "sub"))
    for name in ("README.TXT", "NOTES.TXT", "TODO.TXT"):
        with open(os.path.join(work, name), "w") as file:
            file.write("read\n")

    xvfb, display = start_xvfb("1280x1024x24")
    if not display:
        print("skipped: Xvfb did not start")
        return 77
    env = dict(os.environ, DISPLAY=":" + display, HOME=root, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=config,
               XDG_DATA_HOME=os.path.join(root, "data"), QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("WAYLAND_DISPLAY", None)
    started = []

    def start(argv, **kwargs):
        kwargs.setdefault("env", env)
        process = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
        started.append(process)
        return process

    try:
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if os.path.exists(launcher):
            start([launcher, "--launch-immediately"])
        start(["openbox"])
        window = start([window_program], cwd=work)
        app = wait_for(application, 20)
        if not check(app is not None, "zarvo-window appears on the accessibility bus"):
            return 1
        notice = wait_for(lambda: find_role(app, pyatspi.ROLE_ALERT), 3)
        if notice is not None:
            ok = find_role(notice, pyatspi.ROLE_PUSH_BUTTON, "OK")
            if ok is not None:
                ok.queryAction().doAction(0)
        frame = wait_for(lambda: find_role(app, pyatspi.ROLE_FRAME, "Zarvo"))
        if not check(frame is not None, "the frame is on the bus"):
            return 1
        files = wait_for(lambda: find_role(frame, pyatspi.ROLE_LIST, "Files"))
        wait_for(lambda: files is not None and files.childCount > 0)

        # Run by the interpreter: a script run by its own name takes that name as the process's.
        orca = start([sys.executable, shutil.which("orca"), "-u", prefs, f"--debug-file={debug_file}"],
                     env=alone_env(root, env))
        speech = Speech(debug_file)
        heard = wait_for(lambda: os.path.exists(speech_log) and "Screen reader on" in open(speech_log).read(), 90)
        if not heard:
            print("skipped: Orca did not start speaking:", speech.said()[-5:])
            return 77
        subprocess.run(["xdotool", "search", "--name", "^Zarvo", "windowactivate", "--sync"], env=env, check=False)
        time.sleep(1)

        if len(sys.argv) > 2:  # by hand: the keys given, and what Orca said to each
            for keys in sys.argv[2:]:
                speech.mark()
                key(env, *keys.split(","))
                time.sleep(1.5)
                print(f"{keys}: {speech.since_mark()}")
        else:
            year = find_role(frame, pyatspi.ROLE_TEXT, "Year").queryText().getText(0, -1)
            for keys, pattern, what in steps(year):
                speech.mark()
                key(env, *keys)
                heard = speech.wait_for_words(pattern)
                speech.wait_until_quiet()
                check(heard, f"{what}: after {'+'.join(keys)} Orca says {pattern!r}; it said {speech.since_mark()}")
                said = " | ".join(speech.since_mark())
                for wrong in WRONG:
                    check(wrong not in said, f"{what}: Orca never says {wrong!r}: {said}")
            # The selection line's change reaches the bus as the change of its name.
            check(any("property-change:accessible-name for [label | Selection: Selected 1 File" in line
                      for line in speech.lines()), "the selection field announces its change")
        if window.poll() is not None:
            check(False, f"the window is still running (ended with {window.returncode})")
        return 1 if failures else 0
    finally:
        for process in reversed([xvfb] + started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        stop_speech_dispatcher(runtime)  # once Orca, which would start it again, has ended
        if os.environ.get("ZARVO_KEEP_ORCA_LOGS") is None:
            shutil.rmtree(root, ignore_errors=True)
        else:
            print("logs in", root)


if __name__ == "__main__":
    sys.exit(main())

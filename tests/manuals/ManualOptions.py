#!/usr/bin/env python3
"""Compares a manual page with the --help of the program it describes, read at test time.

    ManualOptions.py PROGRAM PAGE

For zarvo, PAGE holds a section ".SS zarvo COMMAND" for each command that `zarvo --help` lists,
and the options defined there (the tags of its .TP entries) are exactly those of
`zarvo COMMAND --help`; the page's OPTIONS section holds those of `zarvo --help`. A page without
command sections (zarvo-window) compares its OPTIONS section with PROGRAM --help. Every long
option the page names anywhere, and every option of an example line that runs PROGRAM, exists in
the --help of the command it belongs to. Each difference is printed; any fails the test."""
import os
import re
import subprocess
import sys

OPTION = re.compile(r'^(-[A-Za-z0-9?]|--[A-Za-z0-9][A-Za-z0-9-]*)(=.*)?,?$')
SHORT_CLUSTER = re.compile(r'^-[A-Za-z0]+$')
LONG_OPTION = re.compile(r'(?<![\w-])--[A-Za-z][A-Za-z0-9-]*')


def leading_options(text):
    """The options an entry defines: the words it begins with, up to its first word of prose
    (a value name such as DIR, [PATTERN] or [+|-]DURATION is passed over)."""
    options = []
    for word in text.split():
        match = OPTION.match(word)
        if match:
            options.append(match.group(1))
        elif not re.search('[a-z]', word):
            continue
        else:
            break
    return options


def run_help(program, command):
    """PROGRAM [COMMAND] --help: its standard output, or an error naming what went wrong."""
    arguments = [program] + ([command] if command else []) + ['--help']
    environment = dict(os.environ, QT_QPA_PLATFORM='offscreen')
    for variable in ('DISPLAY', 'WAYLAND_DISPLAY'):
        environment.pop(variable, None)
    try:
        run = subprocess.run(arguments, capture_output=True, text=True, timeout=20, env=environment)
    except subprocess.TimeoutExpired:
        return None, f'{" ".join(arguments)} did not end within 20 s'
    if run.returncode != 0:
        return None, f'{" ".join(arguments)} ended with status {run.returncode}: {run.stderr.strip()}'
    return run.stdout, None


def help_options(text, top_level):
    """The options of an option table (lines indented by at most four spaces that begin with
    '-'); at the top level also the long options of the usage lines."""
    options = set()
    for line in text.splitlines():
        if re.match(r'^ {1,6}-', line):
            options.update(leading_options(line))
    if top_level:
        usage = text.split('\n\n', 1)[0]
        options.update(LONG_OPTION.findall(usage))
    return options


def help_commands(text):
    """The commands `zarvo --help` lists under "Commands:"."""
    listing = text.split('Commands:\n', 1)
    if len(listing) < 2:
        return []
    commands = []
    for line in listing[1].splitlines():
        match = re.match(r'^  ([a-z]+)\s', line)
        if not match:
            break
        commands.append(match.group(1))
    return commands


def plain(line):
    """A roff line as it reads: escapes resolved, a macro's name dropped and its arguments joined
    (the alternating-font macros without spaces, as they print)."""
    text = re.sub(r'\\f(\(..|\[[^]]*\]|.)', '', line)
    text = text.replace('\\-', '-').replace('\\(aq', "'").replace('\\(en', '-').replace('\\(em', '-')
    text = text.replace('\\&', '').replace('\\e', '\\').replace('\\ ', ' ')
    if text.startswith('.'):
        name, _, arguments = text.partition(' ')
        words = re.findall(r'"[^"]*"|\S+', arguments)
        words = [w.strip('"') for w in words]
        joiner = '' if re.match(r'^\.(BR|RB|BI|IB|IR|RI)$', name) else ' '
        return name, joiner.join(words)
    return None, text


class Page:
    """A manual page read into sections: None for OPTIONS, a command's name for its .SS."""

    def __init__(self, path, program_name):
        self.defined = {}
        self.synopsis = {}
        self.examples = []
        self.long_options = set()
        section = ''
        in_example = False
        after_tag = False
        for line in open(path, encoding='utf-8').read().splitlines():
            macro, text = plain(line)
            if macro == '.SH':
                section = None if text == 'OPTIONS' else ''
            elif macro == '.SS':
                command = re.match(rf'^{re.escape(program_name)} ([a-z]+)$', text)
                if command:
                    section = command.group(1)
            if macro == '.EX':
                in_example = True
            elif macro == '.EE':
                in_example = False
            elif in_example and macro is None:
                self.examples.append(text)
            # attrib's entry "+r, -r" names attributes to set and clear, not options.
            if after_tag and section != '':
                if not text.startswith('+'):
                    self.defined.setdefault(section, set()).update(leading_options(text))
            if macro == '.OP' and section:
                self.synopsis.setdefault(section, set()).update(leading_options(text))
            after_tag = macro == '.TP'
            self.long_options.update(LONG_OPTION.findall(text))


def example_runs(lines, program_name):
    """(command, options) for each example that runs the program: combined short options taken
    apart, a value after '=' dropped, nothing after '--'."""
    runs = []
    for line in lines:
        for segment in line.split('|'):
            words = segment.split()
            if not words or words[0] != program_name:
                continue
            command = words[1] if len(words) > 1 and not words[1].startswith('-') else None
            options = []
            for word in words[1:]:
                if word == '--':
                    break
                if word.startswith('--'):
                    options.append(word.split('=', 1)[0])
                elif SHORT_CLUSTER.match(word):
                    options.extend('-' + letter for letter in word[1:])
            runs.append((command, options))
    return runs


def differences(where, in_help, in_page):
    return [f'{where}: {option} is in --help but not in the manual' for option in sorted(in_help - in_page)] + \
        [f'{where}: the manual names {option}, which --help does not have' for option in sorted(in_page - in_help)]


def main():
    program, page_path = sys.argv[1], sys.argv[2]
    program_name = os.path.basename(program)
    page = Page(page_path, program_name)
    faults = []
    top_text, error = run_help(program, None)
    if error:
        print(error)
        return 1
    helps = {None: help_options(top_text, top_level=True)}
    commands = help_commands(top_text)
    for command in commands:
        text, error = run_help(program, command)
        if error:
            faults.append(error)
            continue
        helps[command] = help_options(text, top_level=False)
    listed = set(page.defined) - {None}
    faults += [f'{program_name} {c}: a command of --help without a section in the manual'
               for c in sorted(set(commands) - listed)]
    faults += [f'{program_name} {c}: a section of the manual for a command --help does not list'
               for c in sorted(listed - set(commands))]
    for command, options in helps.items():
        where = program_name + (f' {command}' if command else '')
        faults += differences(where, options, page.defined.get(command, set()))
    for command, options in page.synopsis.items():
        faults += [f'{program_name} {command}: the synopsis names {option}, which its --help does not have'
                   for option in sorted(options - helps.get(command, set()))]
    every_option = set().union(*helps.values())
    faults += [f'{program_name}: the manual names {option}, which no --help has'
               for option in sorted(page.long_options - every_option)]
    for command, options in example_runs(page.examples, program_name):
        known = helps.get(command if command in helps else None, set())
        faults += [f'{program_name} {command or ""}: an example uses {option}, which its --help does not have'
                   for option in options if option not in known]
    for fault in faults:
        print(fault)
    print(f'{program_name}: {len(helps)} --help texts compared with {page_path}, {len(faults)} differences')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())

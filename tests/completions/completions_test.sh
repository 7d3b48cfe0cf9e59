#!/usr/bin/env bash
# completions_test.sh ZARVO INSTALL_SCRIPT CMAKE: installs the completions with the command line's
# install script into a scratch prefix (the script of the command line's folder writes no manifest
# into the build tree) and completes lines in bash, fish and zsh as each loads them from there, in
# a directory of files.
set -uo pipefail
zarvo=$1 install_script=$2 cmake=$3
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$cmake" -DCMAKE_INSTALL_COMPONENT=completions -DCMAKE_INSTALL_PREFIX="$scratch/prefix" -P "$install_script" >/dev/null ||
  exit 1
share=$scratch/prefix/share
mkdir -p "$scratch/work/photos" "$scratch/work/two words" "$scratch/home"
touch "$scratch/work/a.jpg" "$scratch/work/notes.txt"
cd "$scratch/work" || exit 1
# No user's own settings: each shell sees only what is installed, and fish loads the completion
# of a command it finds.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config XDG_DATA_HOME=$scratch/home/data
export XDG_DATA_DIRS=$share PATH=$(dirname "$zarvo"):$PATH

# The words each shell offers at the end of the line, one a line, directories without a '/'.
complete_bash() {
  bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion || exit 1
    __load_completion zarvo || exit 1
    read -ra COMP_WORDS <<<"$1"
    # bash splits --opt=value at the "=" into words of their own.
    [[ $1 == *= ]] && COMP_WORDS=("${COMP_WORDS[@]%=}" =)
    [[ $1 == *[\ =] ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$1 COMP_POINT=${#1}
    _zarvo zarvo "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}"' _ "$1"
}
complete_fish() {
  fish -c 'complete --do-complete=$argv[1]' "$1" | cut -f1 | sed 's,/$,,; s/^--[a-z-]*=//'
}
complete_zsh() {
  zsh -f "$here/complete_in_zsh.zsh" "$share/zsh/vendor-completions" "$1"
}

# The options `zarvo COMMAND --help` lists, long and short.
help_options() {
  "$zarvo" "$1" --help | sed -n 's/^  \(-[a-z0-9]\), \(--[a-z-]*\).*/\1 \2/p; s/^  \(--[a-z-]*\).*/\1/p' | tr ' ' '\n'
}

commands="list stamp backup restore copy move delete rename attrib undo"
# name | line | words that must be offered | words that must not
cases=(
  "commands|zarvo |$commands|a.jpg"
  "stamp's options|zarvo stamp --|--dir --sort --times --settings --reference --dry-run --help|--yes"
  "sort keys|zarvo stamp --sort |name type size date|a.jpg photos"
  "sort keys after =|zarvo list --sort=|name type size date|a.jpg"
  "times|zarvo stamp --times |modified accessed both|a.jpg"
  "directory after --dir|zarvo delete --dir |photos two words|a.jpg notes.txt"
  "files after a command|zarvo stamp --now |a.jpg notes.txt photos|--sort"
  "files after a mask|zarvo copy a.jpg |a.jpg notes.txt|"
  "file after --settings|zarvo stamp --settings |a.jpg notes.txt|name"
  "file after --reference|zarvo stamp --reference |a.jpg|modified"
  "list takes a directory|zarvo list |photos two words|a.jpg"
  "no files for a run number|zarvo undo ||a.jpg photos"
)
for command in $commands; do
  cases+=("every option of $command --help|zarvo $command -|$(help_options "$command" | tr '\n' ' ')|")
done

failures=0
for shell in bash fish zsh; do
  for entry in "${cases[@]}"; do
    IFS='|' read -r name line wanted unwanted <<<"$entry"
    offered=$("complete_$shell" "$line")
    missing=() extra=()
    # "two words" is one directory.
    wanted=${wanted//two words/two_words} unwanted=${unwanted//two words/two_words}
    offered=${offered//two words/two_words}
    for word in $wanted; do grep -qxF -- "$word" <<<"$offered" || missing+=("$word"); done
    for word in $unwanted; do grep -qxF -- "$word" <<<"$offered" && extra+=("$word"); done
    if ((${#missing[@]} + ${#extra[@]})); then
      echo "FAIL $shell, $name: '$line' offers [$(tr '\n' ' ' <<<"$offered")] missing [${missing[*]}] unwanted [${extra[*]}]"
      failures=$((failures + 1))
    fi
  done
done
echo "$failures failed of $((3 * ${#cases[@]})) completions"
((failures == 0))

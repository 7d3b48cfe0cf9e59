# zsh -f complete_in_zsh.zsh FPATH_DIR LINE: the words zsh's completion offers at the end of LINE,
# one a line. An interactive zsh on a terminal of its own completes the line as Tab would.
zmodload zsh/zpty || exit 1
zpty completing zsh -f -i
zpty -w completing "PROMPT='%% '; fpath=(${(q)1} \$fpath); autoload -U compinit; compinit -u -D"
# Every word offered is printed as it is added.
zpty -w completing "compadd() { builtin compadd -O hits \"\$@\"; (( \$#hits )) && print -l -- 'W''ORD:'\${^hits}; builtin compadd \"\$@\" }"
zpty -w completing "zstyle ':completion:*' list-prompt ''; unsetopt beep"
# The line is set when the editor starts, so nothing typed ahead can be lost.
zpty -w completing "zle-line-init() { BUFFER=${(q)2}; CURSOR=\$#BUFFER; zle complete-word; print; print -- 'E''ND'; exit }; zle -N zle-line-init"
output=""
while zpty -r completing line; do
  output+=$line
  [[ $output == *$'\n'END* ]] && break
done
zpty -d completing
print -r -- "$output" | tr -d '\r' | sed -n 's/.*WORD://p'

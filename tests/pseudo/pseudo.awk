# The pseudo-language's form of a text, for msgfilter: the text wrapped in 【 】 (wide brackets, two
# columns each on a terminal, as Chinese and Japanese characters are) and its letters
# accented, but for the names of values in braces ({count}), which the game fills in.
BEGIN {
  split("a e i o u y n c s z r w A E I O U Y N C S Z R W", plain, " ")
  split("á é í ó ú ý ñ ç š ž ŕ ŵ Á É Í Ó Ú Ý Ñ Ç Š Ž Ŕ Ŵ", accented, " ")
  for (k in plain) accent[plain[k]] = accented[k]
  text = ""
  lines = 0
}
{
  text = (lines++ == 0) ? $0 : text "\n" $0
}
END {
  out = ""
  depth = 0
  for (at = 1; at <= length(text); ++at) {
    c = substr(text, at, 1)
    if (c == "{") depth++
    else if (c == "}" && depth > 0) depth--
    else if (depth == 0 && c in accent) c = accent[c]
    out = out c
  }
  printf "%s", "【" out "】"
}

# Puts the declarations of each translation unit and namespace of an abidw
# description in the order of their text. abidw orders them by their source
# files' full paths, so that a checkout in another folder (before or after
# /usr in the alphabet) would write the same description in another order.
# Runs with any POSIX awk (Debian's mawk has no sort of its own).

function indent_of(s) {
  match(s, /^ */)
  return RLENGTH
}

# The last line of the element that line i opens.
function end_of(i,    depth, j) {
  if (line[i] ~ /\/>$/ || line[i] ~ /<\/[a-z-]+>$/) return i
  depth = indent_of(line[i])
  for (j = i + 1; j <= count; j++)
    if (indent_of(line[j]) == depth && line[j] ~ /^ *<\//) return j
  return count
}

function text_of(first, last,    k, text) {
  text = line[first]
  for (k = first + 1; k <= last; k++) text = text "\n" line[k]
  return text
}

function ordered(s) {
  return s ~ /^ *<(abi-instr|namespace-decl)[ >]/
}

# The element from line first to line last, its children (and theirs, where
# they are namespaces) in the order of their text.
function in_order(first, last,    k, end, n, children, text) {
  n = 0
  for (k = first + 1; k < last; k = end + 1) {
    end = end_of(k)
    children[++n] = (ordered(line[k]) && end > k) ? in_order(k, end) : text_of(k, end)
  }
  sort(children, n)
  text = line[first]
  for (k = 1; k <= n; k++) text = text "\n" children[k]
  return text "\n" line[last]
}

function sort(a, n,    i, j, v) {
  for (i = 2; i <= n; i++) {
    v = a[i]
    for (j = i - 1; j >= 1 && a[j] > v; j--) a[j + 1] = a[j]
    a[j + 1] = v
  }
}

{ line[++count] = $0 }

END {
  for (k = 1; k <= count; k++) {
    if (line[k] ~ /^ *<abi-instr[ >]/ && (end = end_of(k)) > k) {
      print in_order(k, end)
      k = end
    } else {
      print line[k]
    }
  }
}

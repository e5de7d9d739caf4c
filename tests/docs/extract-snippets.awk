# Writes each snippet of the docs' pages to OUT/NAME.inc: the block of code that follows a line
# "<!-- snippet: NAME -->". The tests of this folder include them, so that every such snippet is compiled and run.
#   awk -v out=OUT -f extract-snippets.awk PAGE...
/^<!-- snippet: [a-z0-9-]+ -->$/ { name = $3; next }
name != "" && !inside && /^```/ { inside = 1; file = out "/" name ".inc"; printf "" >file; next }
inside && /^```$/ { inside = 0; close(file); print name; name = ""; next }
inside { print >file }

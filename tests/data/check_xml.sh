#!/bin/sh
# Every XML file of the game data must be well formed. Resource-list
# fragments (*.part.xml: a run of elements without a root) are checked
# inside a root of their own.
# Usage: check_xml.sh FILE...
status=0
for file in "$@"; do
    case "$file" in
    *.part.xml)
        if ! { echo "<Fragment>"; sed '/^[[:space:]]*<?xml/d' "$file"; echo "</Fragment>"; } |
            xmllint --noout - 2>/tmp/check_xml.$$; then
            echo "$file: not well formed (line numbers count one extra line):" >&2
            cat /tmp/check_xml.$$ >&2
            status=1
        fi
        rm -f /tmp/check_xml.$$
        ;;
    *)
        xmllint --noout "$file" || status=1
        ;;
    esac
done
[ $status -eq 0 ] && echo "$# XML files are well formed"
exit $status

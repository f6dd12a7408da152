# Reads Wine's relay trace of accelmon.exe and checks each device search:
# every HID interface the program opened was queried for its attributes and
# closed again before the search ended. Prints the first searches and fails
# when no search ran, none met an interface, or one left an interface
# unqueried or open.
#
# Only calls made by the program itself count: their return address lies in
# the executable's image, below the system libraries at 0x10000000 (the
# trace prints 8 hex digits, so that is a leading 0).
function from_program(line) { return line ~ /ret=0[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]$/ }
function arg(line, n,    inner, parts) {
    inner = line
    sub(/^[^(]*\(/, "", inner)
    sub(/\) ret=.*$/, "", inner)
    split(inner, parts, ",")
    return parts[n]
}
function retval(line) {
    match(line, /retval=[0-9a-f]+/)
    return substr(line, RSTART + 7, RLENGTH - 7)
}

BEGIN { searches = 0; failures = 0; empty = 0 }

# The module names show as the program imports them (KERNEL32, hid): match
# on a lower-case copy.
{ $0 = tolower($0) }
!from_program($0) { next }

/call setupapi\.setupdigetclassdevsa\(/ {
    searches++; opened = 0
    split("", path); split("", queried); split("", closed); split("", current)
    next
}

# A handle value comes back for the next interface once the last one is
# closed, so each open is counted by its place in the search.
/call kernel32\.createfilea\(/ {
    pendingPath = $0
    sub(/^[^"]*"/, "", pendingPath); sub(/".*$/, "", pendingPath); gsub(/\\\\/, "\\", pendingPath)
    # Each interface's first open has the flags 0; the overlapped second
    # open follows a match only.
    pendingFirst = (arg($0, 6) == "00000000")
    next
}
/ret  kernel32\.createfilea\(/ {
    h = retval($0)
    if (h != "ffffffff" && pendingFirst) { opened++; path[opened] = pendingPath; current[h] = opened }
    next
}
/call hid\.hidd_getattributes\(/ { if (arg($0, 1) in current) queried[current[arg($0, 1)]] = 1; next }
/call kernel32\.closehandle\(/ {
    h = arg($0, 1)
    if (h in current) { closed[current[h]] = 1; delete current[h] }
    next
}

/call setupapi\.setupdidestroydeviceinfolist\(/ {
    report = sprintf("search %d: %d interface(s)", searches, opened)
    before = failures
    for (k = 1; k <= opened; k++) {
        state = (k in queried) ? ((k in closed) ? "opened, queried, closed" : "opened, queried, LEFT OPEN") : "opened, NOT QUERIED"
        if (!(k in queried) || !(k in closed)) failures++
        report = report "\n    " path[k] ": " state
    }
    # The first two searches, and the first one that failed.
    if (searches <= 2 || (failures > before && before == 0)) print report
    if (opened == 0) empty++
    next
}

END {
    if (searches > 2) printf "... %d searches in all\n", searches
    if (searches == 0) { print "FAIL: no device search ran"; exit 1 }
    if (empty == searches) { print "FAIL: no search met an interface (does Wine provide HID devices?)"; exit 1 }
    if (failures > 0) { printf "FAIL: %d interface(s) not queried or not closed\n", failures; exit 1 }
}

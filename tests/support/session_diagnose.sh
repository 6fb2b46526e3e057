# What a session prints before it kills a program that did not end in time,
# so that a hang can be told apart from a slow run: the windows on the
# display, and where each of the program's threads waits (with gdb, their
# stacks). Usage: sh session_diagnose.sh PID
pid=$1
echo "--- did not end in time: pid $pid"
for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
  echo "window: $(xdotool getwindowname "$w" 2>/dev/null)"
done
for t in /proc/"$pid"/task/*; do
  [ -r "$t/stat" ] || continue
  echo "thread $(basename "$t") $(cat "$t/comm" 2>/dev/null): state $(cut -d' ' -f3 "$t/stat") wchan $(cat "$t/wchan" 2>/dev/null)"
done
if command -v gdb > /dev/null 2>&1; then
  timeout 60 gdb -p "$pid" -batch -nx -ex "thread apply all bt 12" 2>/dev/null | grep -E "^(Thread|#)" | cut -c1-220
fi

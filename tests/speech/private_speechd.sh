#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A speech-dispatcher daemon of a test's own, in a folder of its own, speaking to nowhere through
# the dummy module and logging every message it receives in DIR/logs/protocol.log.
#   private_speechd.sh start DIR   starts it and returns once it takes connections; prints the
#                                  address to give clients in SPEECHD_ADDRESS
#   private_speechd.sh stop DIR    ends it
set -eu
action=$1
dir=$2
case "$action" in
  start)
    mkdir -p "$dir/run" "$dir/logs" "$dir/home"
    rm -rf "$dir/conf"
    cp -r /etc/speech-dispatcher "$dir/conf"
    sed -i -e 's/^\(LogLevel\|LogDir\)/# &/' "$dir/conf/speechd.conf"
    cat >>"$dir/conf/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "$dir/run/speechd.sock"
LogLevel 1
LogDir "$dir/logs"
CustomLogFile "protocol" "$dir/logs/protocol.log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
Timeout 0
CONF
    rm -f "$dir/run/speechd.sock"
    # In the foreground of a background shell, so the pid written is the daemon's own. HOME and
    # the XDG folders keep it and its audio library out of the real home and /tmp.
    HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" XDG_CACHE_HOME="$dir/home/.cache" \
      XDG_CONFIG_HOME="$dir/home/.config" \
      speech-dispatcher -s -t 0 -C "$dir/conf" -S "$dir/run/speechd.sock" -L "$dir/logs" \
      </dev/null >"$dir/logs/stdout" 2>&1 &
    echo $! >"$dir/run/daemon.pid"
    tries=0
    until [ -S "$dir/run/speechd.sock" ]; do
      tries=$((tries + 1))
      if [ "$tries" -gt 500 ] || ! kill -0 "$(cat "$dir/run/daemon.pid")" 2>/dev/null; then
        echo "private_speechd.sh: the daemon did not start; its output:" >&2
        cat "$dir/logs/stdout" >&2
        exit 1
      fi
      sleep 0.01
    done
    echo "unix_socket:$dir/run/speechd.sock"
    ;;
  stop)
    if [ -f "$dir/run/daemon.pid" ]; then
      pid=$(cat "$dir/run/daemon.pid")
      kill "$pid" 2>/dev/null || true
      tries=0
      while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 200 ]; do
        tries=$((tries + 1))
        sleep 0.01
      done
      kill -9 "$pid" 2>/dev/null || true
      rm -f "$dir/run/daemon.pid" "$dir/run/speechd.sock"
    fi
    ;;
  *)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac

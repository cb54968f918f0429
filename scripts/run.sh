#!/usr/bin/env bash
# Builds everything (see setup.sh) and starts the host program, or the unit
# converter with the argument "unitconv".
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
bin="$root/build/qt${OSTREL_QT_MAJOR:-6}/bin"
case "${1:-host}" in
    host) exec "$bin/ostrel-host" ;;
    unitconv) exec "$bin/unitconv" ;;
    *) echo "usage: $0 [host|unitconv]" >&2; exit 2 ;;
esac

#!/bin/sh
# Runs a command under the locale given (LANG and LC_ALL), or skips (exit 77) where that
# locale is not generated: glibc would silently fall back to C and prove nothing.
locale=$1
shift
wanted=$(printf '%s' "$locale" | tr 'A-Z' 'a-z' | sed 's/utf-8$/utf8/')
if ! locale -a 2>/dev/null | tr 'A-Z' 'a-z' | grep -qx "$wanted"; then
  echo "locale $locale is not generated (scripts/install-deps generates it): skipped"
  exit 77
fi
LANG=$locale LC_ALL=$locale exec "$@"

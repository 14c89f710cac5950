#!/usr/bin/env bash
# CI's check of the main job's output (tools/check-parameter-document) takes an output that
# holds the whole parameter document and refuses one without it, with the reason.
set -euo pipefail
src=$1
check="$src/tools/check-parameter-document"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

doc='<?xml version="1.0"?><FDT xmlns="x-schema:DTMParameterSchema.xml" xmlns:fdt="x-schema:FDTDataTypesSchema.xml"><fdt:DtmDeviceType/></FDT>'
fail=0
# expected | reason in the message | the output, \n between lines
while IFS='|' read -r expected reason output; do
  printf '%b\n' "$output" >"$tmp/out"
  if "$check" "$tmp/out" >"$tmp/msg" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$expected" ] || ! grep -qF -- "$reason" "$tmp/msg"; then
    echo "expected $expected with \"$reason\" for:"; cat "$tmp/out"; echo "got $got:"; cat "$tmp/msg"
    fail=1
  fi
done <<CASES
pass|printed the parameter document|[188/188] Linking\ndtmframe: x\nupload: done\nparameters document:\n$doc
fail|no line "parameters document:"|dtmframe: x\nupload: failed
fail|no line "parameters document:"|dtmframe: x\n$doc
fail|no XML document after|parameters document:\n\n$doc
fail|not a whole parameter document|parameters document:\n${doc%</FDT>}
fail|not a whole parameter document|parameters document:\n<?xml version="1.0"?><FDT xmlns="x-schema:DTMFunctionsSchema.xml"></FDT>
CASES
exit $fail

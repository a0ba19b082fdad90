#!/usr/bin/env bash
# A scene of many requests: each request's effects are what the stand-in
# recorded while it ran, however long the log of the whole scene has grown.
# The same with the requests written before the objects: the requests'
# values, let go once they are read, take none of the objects' data along.
# Usage: many-requests.sh KEVHOST COUNT
set -euo pipefail
kevhost=$1 count=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
{
  echo '{"objects": [{"id": "notes", "type": "QORPLMDocument", "data": {"QORIPLMDmtDocument":'
  echo '  {"storedPath": "/plm/notes.pdf", "pathState": 1, "resolvedPath": "/vault/notes.pdf"}}}],'
  echo ' "tooltips": [{"id": "tip", "kind": "document", "title": "Notes", "linkText": "notes.pdf", "link": "notes"}],'
  echo ' "requests": ['
  for ((i = 1; i <= count; ++i)); do
    echo "  {\"object\": \"tip\", \"interface\": \"QORI3DMTooltipItemLink\", \"operation\": \"OpenLink\"}$([ "$i" -lt "$count" ] && echo ,)"
  done
  echo ']}'
} >many.json
{
  for ((i = 1; i <= count; ++i)); do
    echo "{\"record\":\"request\",\"scene\":\"many.json\",\"position\":1,\"request\":$i,\"object\":\"tip\",\"interface\":\"QORI3DMTooltipItemLink\",\"operation\":\"OpenLink\",\"result\":\"S_OK\",\"hresult\":0,\"out\":{},\"assertions\":[],\"effects\":{\"actions\":[{\"operation\":\"QORIPLMDmtFile::ResolveFilePath\",\"detail\":\"/plm/notes.pdf mode=0\"},{\"operation\":\"QORImmDocViewerServices::OpenFileInEditor\",\"detail\":\"/vault/notes.pdf\"}]},\"printed\":[]}"
  done
  echo "{\"record\":\"summary\",\"scene\":\"many.json\",\"position\":1,\"requests\":$count,\"results\":{\"S_OK\":$count},\"valueAnswers\":0,\"assertions\":0,\"printed\":0,\"effects\":$((2 * count))}"
} >expected
"$kevhost" run many.json --expect expected
# The object's data, after the requests, shares a block of values with their end.
{
  echo '{"requests": ['
  sed -n '/"object": "tip"/p' many.json
  echo '], "objects": [{"id": "notes", "type": "QORPLMDocument", "data": {"QORIPLMDmtDocument":'
  echo '  {"storedPath": "/plm/notes.pdf", "pathState": 1, "resolvedPath": "/vault/notes.pdf"}}}],'
  echo ' "tooltips": [{"id": "tip", "kind": "document", "title": "Notes", "linkText": "notes.pdf", "link": "notes"}]}'
} >first.json
sed 's/"scene":"many.json"/"scene":"first.json"/' expected >expected-first
"$kevhost" run first.json --expect expected-first

#!/usr/bin/env bash
# Table columns as wide as their widest cells, in the columns a terminal
# shows: ids with an accent, a combining mark, wide and fullwidth
# characters and a control character shown escaped, and request numbers
# from 1000 on; in run's table (the lines around request 1000 compared with
# RUN_EXPECTED) and in sweep's counts tables, of the first
# six requests and of request 1000 alone (SWEEP_EXPECTED).
# Usage: table-columns.sh KEVHOST RUN_EXPECTED SWEEP_EXPECTED
set -euo pipefail
kevhost=$1 run_expected=$2 sweep_expected=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
ids=('view-1' 'façade-vue' '正面图' 'cafe\u0301-combining' 'ｆｕｌｌ' 'tab\tid')
scene() {  # the scene of $1 requests, to each id in turn
  echo '{"objects": ['
  for ((i = 0; i < ${#ids[@]}; ++i)); do
    echo "  {\"id\": \"${ids[i]}\", \"type\": \"QORTPSView\"}$([ "$i" -lt $((${#ids[@]} - 1)) ] && echo ,)"
  done
  echo '], "requests": ['
  for ((i = 0; i < $1; ++i)); do
    echo "  {\"object\": \"${ids[i % ${#ids[@]}]}\", \"interface\": \"QORIDbsContextSpecific\", \"operation\": \"GetSheet\"}$([ "$i" -lt $(($1 - 1)) ] && echo ,)"
  done
  echo ']}'
}
scene 1003 >many.json
scene 6 >few.json
diff -u "$run_expected" <("$kevhost" run many.json | sed -n '1,8p;998,1005p')
# The first line of a sweep's table says how long it took.
diff -u "$sweep_expected" <("$kevhost" sweep few.json | sed -n '2,9p'; "$kevhost" sweep many.json --request 1000 | sed -n '2,4p')

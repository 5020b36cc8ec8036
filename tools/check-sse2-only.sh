#!/usr/bin/env bash
# Fails when object code uses an instruction beyond SSE2 (SSE3, SSSE3, SSE4,
# AVX and its successors, BMI, POPCNT, LZCNT...): the product runs on plain
# x86-64, and a kernel that slipped in a wider instruction would crash there
# rather than fail a test here.
#   tools/check-sse2-only.sh FILE...   (object files or static libraries)
# Prints every offending instruction with its file and function.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 object-or-archive..." >&2
  exit 2
fi
objdump="${OBJDUMP:-objdump}"
command -v "$objdump" >/dev/null || { echo "$objdump not found" >&2; exit 2; }

# Instructions a plain x86-64 processor (SSE2) lacks. AVX and later
# encodings are all v-prefixed and caught by that prefix. tzcnt is not
# listed: compilers emit it for bsf on purpose (rep bsf), and older
# processors run it as bsf.
beyond="addsubp[sd]|hadd[ps][sd]|hsub[ps][sd]|lddqu|movddup|movs[hl]dup|fisttp[slq]*|monitor|mwait|\
pabs[bwd]|palignr|phadd[wd]|phaddsw|phsub[wd]|phsubsw|pmaddubsw|pmulhrsw|pshufb|psign[bwd]|\
blendv?p[sd]|dpp[sd]|extractps|insertps|movntdqa|mpsadbw|packusdw|pblendvb|pblendw|pcmpeqq|\
pextr[bdq]|phminposuw|pinsr[bdq]|pmax(sb|sd|ud|uw)|pmin(sb|sd|ud|uw)|pmov[sz]x[bwd][wdq]|\
pmuldq|pmulld|ptest|round[ps][sd]|\
pcmp[ei]str[im]|pcmpgtq|crc32[bwlq]?|popcnt[wlq]?|extrq|insertq|movnts[sd]|\
aes[a-z0-9]*|pclmul[a-z]*|sha[0-9a-z]*|\
andn[lq]?|bextr[lq]?|bls(i|msk|r)[lq]?|bzhi[lq]?|lzcnt[wlq]?|sarx[lq]?|shlx[lq]?|\
shrx[lq]?|rorx[lq]?|pdep[lq]?|pext[lq]?|mulx[lq]?|adcx[lq]?|adox[lq]?|movbe[wlq]?|\
v[a-z0-9]+"

status=0
for f in "$@"; do
  [ -f "$f" ] || { echo "$f: no such file" >&2; exit 2; }
  # grep passes on the headers with each function's first instruction (which
  # shows that instruction lines are read at all) and every line that may
  # hold such an instruction (a word of the list after white space); awk
  # then takes each line's mnemonic and decides. Reading the millions of
  # other lines in awk took most of the check's time.
  "$objdump" -d --no-show-raw-insn "$f" |
  LC_ALL=C grep -E -A1 "file format|^[0-9a-f]+ <.*>:\$|[[:space:]]($beyond)([[:space:],]|\$)" |
  LC_ALL=C awk -v file="$f" -v beyond="^($beyond)\$" '
    BEGIN {
      prefix = "^(rep|repz|repnz|repe|repne|lock|bnd|notrack|data16|data32|addr32|cs|ds|es|fs|gs|ss|xacquire|xrelease|rex(\\.[WRXB]+)?)$"
      member = file; fn = "?"; count = 0; bad = 0
    }
    /^In archive / { next }
    /file format/ { member = $1; sub(/:$/, "", member); next }
    /^[0-9a-f]+ <.*>:$/ { fn = $2; gsub(/^<|>:$/, "", fn); next }
    # GNU objdump: "   0:\tpshufb %xmm1,%xmm0"; llvm-objdump (what CMake
    # finds beside clang): "       0:      \tpshufb\t%xmm1, %xmm0".
    /^ *[0-9a-f]+: *\t/ {
      insn = $0
      sub(/^ *[0-9a-f]+: *\t/, "", insn)
      n = split(insn, words, /[ \t,]+/)
      for (i = 1; i <= n; ++i) {
        if (words[i] == "" || words[i] ~ prefix) continue
        mnemonic = words[i]; break
      }
      if (i > n) next
      ++count
      if (mnemonic ~ beyond) {
        print member ": " fn ": " insn
        bad = 1
      }
    }
    END {
      if (count == 0) { print file ": no instructions disassembled"; exit 2 }
      exit bad
    }' || status=1
done
exit $status

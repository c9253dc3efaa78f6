#!/usr/bin/env bash
# Draws the window pictures of convmain as GIF files in this folder (run once; the GIFs are
# committed). Needs ImageMagick and the Nanum fonts from Debian.
set -euo pipefail
cd "$(dirname "$0")"
IM=/usr/bin/convert
BOLD=/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf
REG=/usr/share/fonts/truetype/nanum/NanumGothic.ttf

# picture NAME WIDTH HEIGHT BACKGROUND TEXTCOLOUR POINTSIZE FONT TEXT [BORDER]
picture() {
  local name=$1 w=$2 h=$3 bg=$4 fg=$5 pt=$6 font=$7 text=$8 border=${9:-none}
  local args=(-size "${w}x${h}" "xc:$bg")
  if [ "$border" != none ]; then
    args+=(-fill none -stroke "$border" -strokewidth 1 -draw "rectangle 0,0 $((w-1)),$((h-1))")
  fi
  "$IM" "${args[@]}" -stroke none -fill "$fg" -font "$font" -pointsize "$pt" \
    -gravity center -annotate +0+0 "$text" "$name.gif"
}

# Menu entry in its two states: a normal, b selected.
entry() {
  picture "$1a" 150 34 '#eef3fa' '#1d3d6b' 13 "$BOLD" "$2" '#b7c7de'
  picture "$1b" 150 34 '#2f6db5' '#ffffff' 13 "$BOLD" "▶ $2" '#1d4f8a'
}
section() { picture "$1" 150 26 '#1d3d6b' '#ffffff' 12 "$BOLD" "$2"; }
button() { picture "$1" "$2" 30 '#2f6db5' '#ffffff' 13 "$BOLD" "$3" '#1d4f8a'; }

# Main window
picture title 150 84 '#16335c' '#ffffff' 15 "$BOLD" $'법인세\n전자신고 변환'
section menu100t '자 료 변 환'
entry menu100 '신고서 변환'
section menu200t '변 환 결 과'
entry menu200 '오류자료 조회'
entry menu300 '정상자료 조회'
section menu400t '전 자 신 고'
entry menu400 '누리로 신고하기'
section menu500t '주 식 매 체'
picture menu500a 150 34 '#eef3fa' '#1d3d6b' 13 "$BOLD" '주식매체 오류검증' '#b7c7de'
picture menu_help 150 30 '#eef3fa' '#1d3d6b' 12 "$REG" '도움말' '#b7c7de'
picture menu_exit 150 34 '#5a6678' '#ffffff' 13 "$BOLD" '프로그램 종료'
picture menu_exitdel 150 48 '#a23b3b' '#ffffff' 12 "$BOLD" $'개인정보보안를 위한\nPC신고자료 삭제'

# Conversion window
picture tit1001 560 40 '#ffffff' '#16335c' 20 "$BOLD" '전자신고 파일 변환' '#2f6db5'
picture img1001 150 26 '#2f6db5' '#ffffff' 13 "$BOLD" '신고서 종류 선택'
button btn_convert 110 '변 환 하 기'
button btn_folder 90 '폴더찾기'
button btn_refresh 90 '새로고침'
button btn_file 90 '파일찾기'
button btn_selall 90 '전체선택'
button btn_next 110 '오류조회 ▶'

# Start dialog
picture login_logo 370 120 '#16335c' '#ffffff' 22 "$BOLD" $'다온원 누리로\n법인세 전자신고 변환'
picture login_side 150 353 '#2f6db5' '#ffffff' 14 "$BOLD" $'법\n인\n세\n\n전\n자\n신\n고'
button btn_vercheck 130 '최신버전확인'
button btn_go 130 '다 음'

# Stock verifier
button btn_verify 110 '오 류 검 증'

# Personal-data deletion dialog
button btn_delete 100 '삭  제'
button btn_cancel 100 '취  소'

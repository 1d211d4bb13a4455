# bash completion for tessor: its window-less commands (encode, estimate, queue, watch) and their
# options.

_tessor()
{
    local cur prev i=$COMP_CWORD
    # The word being completed, whole again where bash split it at a colon: "--audio
    # aac-quality:6" comes as "aac-quality" ":" "6".
    cur=${COMP_WORDS[i]}
    while ((i > 1)) && [[ $cur == :* || ${COMP_WORDS[i-1]} == ":" ]]; do
        ((i--))
        cur=${COMP_WORDS[i]}$cur
    done
    prev=${COMP_WORDS[i-1]}
    # What bash replaces is only the part after the last colon.
    local colon_prefix=
    if ((i != COMP_CWORD)) && [[ $cur == *:* ]]; then
        colon_prefix=${cur%"${cur##*:}"}
    fi

    local encode_options="-o --output --settings --crf --bitrate --target-size --target-ssim
        --crf-range --preset --tune --level
        --depth --audio --audio-source --sar --crop --scale --deinterlace --burn-subtitles --extra --keyframes-only --quality-stats --overwrite
        --audio-tracks --subtitles --no-chapters --probe --preview-at
        --print-command --json --quiet -h --help"
    local estimate_options="-o --output --settings --crf --bitrate --target-size --target-ssim
        --crf-range --preset --tune --level
        --depth --audio --audio-source --sar --crop --scale --deinterlace --burn-subtitles --extra --keyframes-only --quality-stats
        --audio-tracks --subtitles --no-chapters
        --json -h --help"
    local add_options="-o --output --settings --crf --bitrate --target-size --target-ssim
        --crf-range --preset --tune --level
        --depth --audio --audio-source --sar --crop --scale --deinterlace --burn-subtitles --extra --keyframes-only --quality-stats --overwrite
        --audio-tracks --subtitles --no-chapters
        -h --help"

    if [[ $COMP_CWORD -eq 1 ]]; then
        mapfile -t COMPREPLY < <(compgen -W "encode estimate queue watch --help --version" -- "$cur")
        if [[ $cur != -* ]]; then
            mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <(compgen -f -- "$cur")
        fi
        return
    fi

    local command=${COMP_WORDS[1]} options
    case $command in
    encode) options=$encode_options ;;
    estimate) options=$estimate_options ;;
    queue)
        if [[ $COMP_CWORD -eq 2 ]]; then
            mapfile -t COMPREPLY < <(compgen -W "list add remove clear run export --help" \
                -- "$cur")
            return
        fi
        case ${COMP_WORDS[2]} in
        add) options=$add_options ;;
        clear)
            mapfile -t COMPREPLY < <(compgen -W "--done" -- "$cur")
            return
            ;;
        run)
            mapfile -t COMPREPLY < <(compgen -W "--json --quiet" -- "$cur")
            return
            ;;
        export)
            mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            return
            ;;
        *) return ;;
        esac
        ;;
    watch)
        if [[ $COMP_CWORD -eq 2 ]]; then
            mapfile -t COMPREPLY < <(compgen -W "add list remove --json --help" -- "$cur")
            return
        fi
        [[ ${COMP_WORDS[2]} == add ]] || return
        case $prev in
        --to) mapfile -t COMPREPLY < <(compgen -d -- "$cur") ;;
        --settings) mapfile -t COMPREPLY < <(compgen -f -- "$cur") ;;
        --settle) ;;
        *)
            if [[ $cur == -* ]]; then
                mapfile -t COMPREPLY < <(compgen -W "--to --settings --subfolders --start
                    --settle" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -d -- "$cur")
            fi
            ;;
        esac
        return
        ;;
    *)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    esac

    case $prev in
    --preset)
        mapfile -t COMPREPLY < <(compgen -W "placebo veryslow slower slow medium fast faster
            veryfast superfast ultrafast" -- "$cur")
        return
        ;;
    --tune)
        mapfile -t COMPREPLY < <(compgen -W "default animation film grain fastdecode" -- "$cur")
        return
        ;;
    --level)
        mapfile -t COMPREPLY < <(compgen -W "none 4.1 baseline-3.0" -- "$cur")
        return
        ;;
    --depth)
        mapfile -t COMPREPLY < <(compgen -W "8 10" -- "$cur")
        return
        ;;
    --audio)
        mapfile -t COMPREPLY < <(compgen -W "none copy alac aac-quality:0 aac-quality:32
            aac-quality:64 aac-quality:96 aac-quality:127 aac-bitrate:64 aac-bitrate:96
            aac-bitrate:128 aac-bitrate:160 aac-bitrate:192 aac-bitrate:256 aac-bitrate:320
            mp3-quality:0 mp3-quality:1 mp3-quality:2 mp3-quality:3 mp3-quality:4 mp3-quality:5
            mp3-quality:6 mp3-quality:7 mp3-quality:8 mp3-quality:9 mp3-bitrate:96
            mp3-bitrate:128 mp3-bitrate:160 mp3-bitrate:192 mp3-bitrate:224 mp3-bitrate:256
            mp3-bitrate:320" -- "$cur")
        if [[ -n $colon_prefix ]]; then
            COMPREPLY=("${COMPREPLY[@]#"$colon_prefix"}")
        fi
        return
        ;;
    --crop)
        mapfile -t COMPREPLY < <(compgen -W "auto none" -- "$cur")
        return
        ;;
    --scale)
        mapfile -t COMPREPLY < <(compgen -W "source 2160 1080 720 576 480" -- "$cur")
        return
        ;;
    --deinterlace)
        mapfile -t COMPREPLY < <(compgen -W "auto on off" -- "$cur")
        return
        ;;
    --burn-subtitles)
        # A track number (as --probe lists them) or a subtitle file: the files are offered.
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    --audio-tracks)
        mapfile -t COMPREPLY < <(compgen -W "all first none" -- "$cur")
        return
        ;;
    --subtitles)
        mapfile -t COMPREPLY < <(compgen -W "all none" -- "$cur")
        return
        ;;
    -o | --output | --settings | --audio-source)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    --target-size)
        mapfile -t COMPREPLY < <(compgen -W "700M 1.4G 4.7G 8.5G" -- "$cur")
        return
        ;;
    --target-ssim)
        mapfile -t COMPREPLY < <(compgen -W "20 17 15 13" -- "$cur")
        return
        ;;
    --crf | --bitrate | --sar | --extra | --crf-range | --preview-at)
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    else
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    fi
}
complete -o filenames -F _tessor tessor

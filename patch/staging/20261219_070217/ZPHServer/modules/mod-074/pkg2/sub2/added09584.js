# file 9584 of ZPHServer
sion gauge commit handler buffer update 16664
counter session query audit debug server server client pool 41917
table host timeout session access cache stream query error error 69049
access server client thread thread user channel 97905
port config host query port stream patch 78943
warning metric record metric client stream status host error gauge 63708
rollback thread metric socket gauge socket role 15678
report agent timeout cache window role pool trace table role role 44467
host level timeout retry pool service error level field response queue 19109
queue record audit metric counter session error 61429
access host report role session buffer module table client warning window thread counter 19334
session queue buffer config rollback trace rollback session response channel buffer debug 86304
retry thread interval batch host token debug service warning port service warning level cache 410
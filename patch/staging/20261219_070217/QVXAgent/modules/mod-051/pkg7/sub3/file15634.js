# file 15634 of QVXAgent
config error gauge module timeout stream timeout 65806
access gauge server socket session gauge commit window update commit token index error 36152
service module window counter debug pool access warning 60723
counter update pool value level 63073
module interval schema audit status record module commit retry service user field 45683
retry user buffer socket service cache counter buffer 16709
warning port update error audit module window session rollback 5745
patch value token session gauge commit field gauge 28708
request retry value module token rollback cache request request timeout batch access audit 34634
port field audit retry pool rollback record 76991
error user buffer handler role module handler module server agent 41065
config pool value cache agent audit audit value interval gauge warning session config 15845
status role value socket 34067
module token server token trace access timeout token gauge timeout debug metric buffer server 18651
pool socket patch socket query channel request user report 2130
error error timeout warning query request stream trace 55150
report qu
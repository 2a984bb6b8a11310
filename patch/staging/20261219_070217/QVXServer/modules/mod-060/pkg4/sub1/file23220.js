# file 23220 of QVXServer
atch 97830
record role port queue timeout timeout handler interval commit index record port 5490
patch handler handler port queue trace 50848
warning channel error commit rollback schema session timeout interval token 62107
session role session channel 7473
token query user warning token port server cache access value buffer thread error 85372
session status report interval queue request value table index 96561
token field retry retry report 42675
config token schema role interval timeout queue user server 43408
service agent commit thread access gauge timeout update 69533
server record service port stream handler gauge 32990
field config port patch host stream agent error query access timeout queue warning response 8709
commit rollback timeout role server commit thread role warning metric patch 86051
level error service stream counter retry update index handler socket 56974
window stream query update thread user cache report user audit patch token interval 15697
warning batch retry gauge query host 99581
debug service batch module session update schema token 91361
record status server window module socket access gauge 67152
reco
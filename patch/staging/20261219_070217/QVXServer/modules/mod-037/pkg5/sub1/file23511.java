# file 23511 of QVXServer
ery user audit query window 95093
field timeout warning server timeout response update cache response 47894
counter session index config trace counter commit 32774
update module module table table timeout record value module status 57069
retry counter update trace audit rollback module session request warning buffer port 57811
token port response channel socket service audit counter port co
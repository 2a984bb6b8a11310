# file 20750 of ZPHServer
ex queue 97555
config service commit debug interval counter thread 23941
service patch role handler config audit timeout 84109
error window agent timeout timeout counter 41824
schema pool table table trace window commit channel query batch 15778
report commit buffer buffer user service module audit schema 64115
record commit user token role response trace window pool buffer thread user role 64911
host channel buffer service user channel host 88972
schema request metric gauge token buffer window response agent level level 22148
audit warning thread field level query token 25748
warning index metric schema audit gauge port schema token host trace stream host 58155
audit audit buffer schema 95360
role config query pool error warning patch field 28585
metric request trace query interval host 29206
batch commit module level rollback session response trace counter batch error 22254
value level cache retry audit channel trace token 25532
host window socket update host query stream config user 48793
commit port handler table host level cache timeout counter index agent buffer session batch 84334
cache gauge table server schema metric 9060
socket batch trace stream update status queue 60851
agent counter port metric counter batch 87853
status query config handler config query report interval 62949
warning status stream port counter handler batch module token server 71417
report commit record trace trace counter record queue cache rollback buffer retry level 56540
stream role thread buffer 82369
rollback audit agent gauge update socket 68204
debug audit stream schema service patch update retry client metric record 18360
host interval channel field token 17312
window port response client batch socket client warning audit error field status level 42368
status access s
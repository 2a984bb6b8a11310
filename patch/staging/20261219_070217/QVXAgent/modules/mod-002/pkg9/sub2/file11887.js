# file 11887 of QVXAgent
ueue session port 49370
service request thread window audit report module socket 27891
service socket index index gauge client service host timeout handler batch token thread thread 91936
counter gauge socket channel channel index handler user 24931
retry agent window cache 87879
socket request role server host metric 61359
request port report error debug cache batch access timeout agent 84264
schema update update batch query cache metric service metric socket trace handler client 57547
update level cache config user stream stream query metric interval channel buffer batch server 28813
timeout retry client trace cache access buffer token record request 92054
value request channel index query 18556
thread server warning status pool service host schema queue counter token 11323
trace queue agent index value server session level 34886
token query role server table config user handler token channel 39867
module error table batch access interval agent channel 57249
trace port metric warning error commit level cache 98443
rollback audit cache audit 81762
user buffer warning cache config table rollback retry value handler schema port session 19443
token audit counter batch retry update token field pool role 15523
agent value window token rollback host batch session queue counter update 93679
access config server service trace counter client query timeout config record window batch 77287
host window service interval 19049
service table token host retry server client stream user agent handler warning buffer 4259
config audit debug response stream warning level schema access audit stream channel 51892
table response level response retry 4477
session batch debug session window 23581
client channel query rollback user host window gauge index window value 71723
thread warning service batch level table thread retry audit role schema table batch 65008
client level counter port audit queue 85518
patch field gauge interval 26762

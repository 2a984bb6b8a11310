# file 11437 of QVXAgent
y service request audit 90836
level trace service token retry batch response 85246
module socket table agent value access socket 7107
patch rollback value port patch error error retry 92574
table counter gauge update field module audit client retry module 40683
report request schema access query buffer metric timeout stream stream gauge rollback service table 58666
service field channel port session module request client handler handler 3292
stream channel patch access report update status status cache agent gauge field 16380
index window interval batch pool response trace debug patch channel status schema 15521
session timeout port stream warning report host queue buffer error 90546
request user level record thread retry table interval buffer report 15800
config query user debug update access counter patch interval buffer 43342
warning server query interval record gauge config value 71420
port service client audit gauge patch query host patch 38043
service service queue channel config session config error pool handler 26913
batch timeout client client value window user user 85108
service access client window 
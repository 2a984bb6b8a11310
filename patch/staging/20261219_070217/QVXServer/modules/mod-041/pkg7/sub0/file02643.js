# file 2643 of QVXServer
r value host debug update 1247
table batch schema schema index queue timeout config warning 57659
window socket report socket gauge role stream interval report warning 79222
service level batch pool index user role config gauge status commit config channel 25564
role queue report value agent status host stream status window 98491
client level interval audit buffer token report 14879
service timeout token buffer port patch timeout debug token response 34361
server token pool rollback server warning level level socket queue session port 49370
service request thread window audit report module socket 27891
service socket index index gauge client service host timeout handler batch token thread thread 91936
counter gauge socket channel channel index handler user 24931
retry agent window cache 87879
socket request role server host metric 61359
request port report error debug cache batch
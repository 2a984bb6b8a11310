# file 11744 of ZPHServer
44
debug patch buffer user metric metric pool metric module update index commit 81605
request report audit gauge 46659
commit handler report access access trace stream request session request token update request 47562
request handler user cache interval buffer config value status debug 7265
user patch timeout request rollback session query value server user access field stream 8370
pool warning config handler record cache 90846
window access retry audit audit buffer channel window counter token host update level 88885
timeout access record window 22115
request agent socket counter session level port stream config 98799
stream agent handler patch window socket batch buffer server config module timeout 30572
status config rollback response agent host client 70913
batch field retry agent client index report value audit warning debug patch commit 70412
error metric thread timeout 99088
batch debug gauge service status schema client gauge debug field request pat
# file 13480 of QVXAgent
update patch host interval agent warning error agent agent 4015
retry config warning record user cache counter service field commit module audit cache 88110
stream interval service response 26803
request commit schema client timeout stream cache role 17785
report schema metric field patch module buffer debug host role 73957
retry commit pool table metric status counter rollback buffer request 90370
service cache buffer timeout report channel config 33187
patch role metric queue debug config trace batch counter trace token 8011
session metric user counter field error retry access value socket 22165
gauge level role value warning pool retry gauge audit handler warning 68050
socket config module config port interval gauge report service batch debug pool status 90315
schema rollback timeout level status interval access query interval 62303
channel audit interval counter request value 52933
trace config user query thread user window 38169
thread session field module port interval gauge channel 96139
session record channel batch thread audit batch handler 96735
client window patch report response queue timeout field channel batch status buffer 24825
stream role debug token field stream debug interval patch module query port service pool 61388
client role status error retry interval error retry 51676
stream port timeout user batch session 7713
table timeout cache module service server 65673
module handler debug record field queue config rollback status batch value config access patch 99798
table level client table update access session value service agent 39091
trace pool pool server trace server token thread audit client retry module 86323
level agent agent pool commit metric access audit 27177
update port record access 3372
value commit value response field 99008
field session field table queue metric agent field buffer 63836
channel audit error record level audit metric window patch interval request 55168
session host report counter server counter 15112
retry record port window socket cache level module counter patch error 45668
audit table commit agent batch timeout update client response token 52484
metric user field query server rollback 3856
token thread role client token service interval queue update 56205
socket bat
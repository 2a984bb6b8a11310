# file 1347 of QVXServer
r 78560
session host record config socket session 87994
pool token status port cache timeout counter module update retry server 22789
field user channel request report audit token interval 43906
role module batch queue counter 71003
warning field metric module config 74470
debug retry metric level config counter report 63449
interval service token field record config token session gauge user interval 10058
metric batch patch field patch interval 3418
index request record index host 89126
gauge window config thread token user gauge service update channel queue pool cache stream 52583
response warning access session error value port request access 88613
metric pool table cache field buffer config 35624
config user host metric table thread interval response level 51541
access value report index 86485
config service stream metric queue interval buffer warning handler 82363
host gauge table gauge counter update error metric token module server cache gauge 53896
user window buffer request token window client buffer trace channel queue config 12759
channel response index window queue s
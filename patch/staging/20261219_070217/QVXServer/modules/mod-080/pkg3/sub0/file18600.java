# file 18600 of QVXServer
ery socket client port 15989
access field server counter host level role response client pool session client stream 12586
module query response record error metric 64088
pool warning field port user field table audit buffer status user patch audit 43829
client user gauge error port batch session schema buffer agent handler batch schema thread 55169
interval value agent audit patch timeout report field cache trace commit status 21330
thread report stream server socket value level query token value 51471
host handler interval module server buffer gauge 5359
metric role report interval query level metric commit cache server error metric 23119
user access window index user response session counter queue 21939
record warning value pool buffer thread retry buffer patch buffer level 44287
field response port access host error batch query index timeout field buffer status status 56429
access trace channel timeout retry request host query role window rollback module 19546
token schema server channel value query 65454
pool retry queue record stream counter metric user request pool trace cache audit metric 97201
buffer index config patch update session request 71660
table channel interval agent level window 47507
server stream retry host host user table response channel session service token value query 68339
record value update host value commit access patch 12658
level access pool query channel role
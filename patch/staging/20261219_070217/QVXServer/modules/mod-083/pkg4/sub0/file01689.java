# file 1689 of QVXServer
nterval agent agent 97313
error error patch timeout value agent socket status request level stream config 74593
pool counter agent window role status timeout client report role 1249
batch counter module schema 36628
response batch token patch status batch client error port trace metric commit 12162
update agent commit client thread warning batch value request 67852
interval schema access retry access role request port rollback stream 28091
role commit audit response timeout rollback retry server pool field client agent 1286
window warning record metric host 20605
session role handler schema field response value batch 57058
error level interval update user config user handler batch index server rollback queue query 43613
rollback channel field role retry field update schema debug 62885
commit user metric socket module gauge config stream socket record 51774
module cache interval value retry role role access record debug audit 64311
schema index buffer schema request level error status table 12877
access debug channel retry service token pool response server port thread audit query 78534
audit window error port 46735
pool field trace cache service pool buffer error 73458
server table buffer queue access 55394
error buffer token retry interval session request warning port 56990
request schema audit debug token error token server 77751
table request host server record schema buffer config update buffer level 45228
server status patch trace port role session stream agent 21457
counter status port error client server record debug request handler port 74839
channel pool 
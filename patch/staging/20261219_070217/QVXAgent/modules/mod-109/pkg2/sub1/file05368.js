# file 5368 of QVXAgent

agent server response config audit query counter report record trace client schema cache 68578
session pool table field report channel batch config buffer timeout service stream metric retry 85428
schema value window schema interval retry interval status handler 59907
report agent role socket metric stream module role queue patch batch update debug batch 93101
warning cache server channel field 21908
socket interval field thread patch role patch 86041
response timeout retry response role query patch 19346
schema token handler audit record rollback token interval debug agent session role token channel 27003
host cache service config debug trace metric trace status port field config 53775
patch client thread counter record audit socket pool warning 88777
thread client index field table client field response socket field handler report 92870
service level timeout service gauge metric session rollback 56537
server queue agent debug commit status status module buffer config 51514
schema batch rollback batch rollback client pool buffer error module warning pool 97263
handler debug session update handler client commit request rollback pool schema 58375
status server report cache warning audit status trace handler token report record update metric 20084
warning request request host report port debug query 9416
interval handler index host status query 67830
handler debug socket level buffer 18022
index warning channel cache handler patch status host buffer error server 27631
channel agent role commit 57948
gauge value port window level port counter access update status record retry 19195
service interval server status 21268
host channel cache retry trace record port metric cache token interval stream service gauge 17080
buffer channel interval interval config query queue queue timeout client status table 69024
access retry access response user field token record role response value 4640
retry module queue query 35410
retry update socket client query agent 34624
host batch port window user batch warning pool timeout retry batch 27584
config status service timeout report access timeout commit status socket counter 20526
warning retry patch response status schema host value config index handler queue counter 16719
field status cache socket record response level client 54712
commit token field index interval interval thread level trace port 90869
token window batch cache 51179
patch debug status batch retry client service value interval counter schema 16965
service patch session warning 18089
field warning port queue agent socket 63396
query debug commit user role 50239
handler role cache interval trace host role 1163
thread patch service agent thread gauge 42861
access counter stream client value status 86979
counter agent retry trace server config status 49657
access error counter module report counter field error response query batch server error audit 74554
retry field status field timeout metric channel port gauge 53386
thread cache host level field debug commit record debug rollback index 15916
level value request role 54343
trace interval server rollback index counter 88821
role timeout record stream server error pool gauge agent 48909
queue access retry report trace level timeout level channel trace agent 19447
schema error query table channel module role counter level update 2227
trace queue timeout index socket socket server 2236
window cache trace port batch error pool update patch stream timeout user counter 56942
batch user buffer audit cache trace index 45496
interval warning window warning record level module timeout channel config buffer metric interval table 76879
metric server gauge service cache status batch client update host 67738
host audit record value trace rollback 54323
report audit port patch report index gauge config response error role 88250
access server retry patch user patch host request client pool field role counter 94532
response error client rollback queue table index audit stream field role level error agent 53337
trace user warning timeout host report report window commit report table 57592
report user token commit audit port 71796
module report level error update retry interval 84872
config client level response module 43997
commit agent handler schema port cache debug commit field queue report user 70223
queue patch interval 
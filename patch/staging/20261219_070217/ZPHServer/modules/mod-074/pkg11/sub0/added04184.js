# file 4184 of ZPHServer
r query 55673
client cache channel level service rollback field server trace 29437
field audit module record access field field agent patch table update audit 69463
pool error metric host client 66135
report module update role pool report update counter metric host retry 27455
metric table client channel channel metric retry interval retry 57927
retry interval port value config port stream user 10744
access value config token counter module access service stream level timeout debug 35080
response buffer socket token handler 89007
value commit user schema batch access token record server request config 12120
update pool error patch update metric audit host host port service thread response retry 95065
status config index channel role status host session status interval pool 93075
report commit thread record pool pool handler gauge response retry report record session pool 59689
request buffer server server schema queue field module channel rollback response agent window 68694
response channel server rollback counter batch user channel port host value query interval 55871
counter query timeout window timeout schema timeout client level 96721
buffer config interval request trace 76505
schema channel thread socket 71949
query commit agent port stream record report report buffer module rollback status retry 2242
port service window cache service batch batch field 47643
patch schema access index debug timeout host update channel queue error 49479
interval stream socket host agent audit record request service 62379
error agent warning handler table commit module window server level retry role thread index 35234
thread token gauge buffer level error gauge 20765
schema agent handler value channel timeout 82032
gauge role index status query 33722
audit server gauge interval record buffer warning session server rollback 41546
session audit session batch socket debug timeout warning socket update queue queue 96431
buffer queue agent session update query 66188
timeout schema user service user status debug commit cache index stream user service schema 70338
thread stream counter server warning port window query stream gauge thread 97067
value patch pool interval channel report level pool thread server buffer 92675
access rollback error patch buffer patch field metric rollback 10040
buffer audit retry trace status audit client 13701
lev
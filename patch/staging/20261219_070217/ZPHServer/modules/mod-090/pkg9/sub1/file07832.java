# file 7832 of ZPHServer
ssion access role socket debug audit role buffer 15153
patch batch schema channel cache 48100
session session server timeout patch request host buffer trace warning 33465
audit port module session rollback service trace module patch request window report level gauge 56362
schema rollback interval warning session warning cache role record index 47105
response channel level commit token session access index batch host level field socket channel 62340
access retry record token role user user handler 98296
service retry timeout cache field config patch index handler status timeout 63305
level error record rollback query level update 17336
field response commit channel patch retry window pool stream 58678
status retry retry patch 37960
trace record interval user table service 28136
trace agent field thread 84924
client query field handler channel handler 17726
access service request record server interval channel commit 39464
metric queue interval cache handler 75307
access module client window response socket commit queue audit stream stream host 58996
patch level patch client pool 6245
table counter request host gauge status ser
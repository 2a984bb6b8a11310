# file 15514 of QVXAgent
dex retry 90441
commit patch config request report access access field 11218
module queue index role stream patch role commit schema service 20877
interval rollback error user retry audit commit value 8303
config client record table role 63147
counter table report host window field pool trace role 4711
module user config user field status pool pool cache handler table counter value 57334
batch port schema config retry field session 12803
record host handler value role timeout agent response handler thread schema socke